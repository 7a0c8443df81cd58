#pragma once

#include <optional>
#include <span>
#include <string>

// Where Qt cannot open its X display it aborts, asking the user to reinstall the program. Asked
// before the QApplication exists, with the program's command line: when Qt would use X11 and
// cannot open the display it would connect to, the line to say; otherwise nothing.
std::optional<std::string> unopenableDisplay(std::span<char *> arguments);
