/*
 * Reads the player's languages from the process environment through getenv.
 */
#include "language.h"

#include <cstdlib>

namespace description {

std::vector<std::string> systemLanguages()
{
    return languagesFromEnvironment([](const char *name) { return std::getenv(name); });
}

} // namespace description
