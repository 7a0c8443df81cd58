#pragma once

#include <set>
#include <string>
#include <vector>

// What the catalogs in po/ hold, read from their files as gettext wrote them.

// Every English text of the template po/plimosound.pot, as the program writes it.
std::vector<std::string> catalogTemplateTexts();

// The languages po/LINGUAS lists.
std::set<std::string> catalogLanguages();
