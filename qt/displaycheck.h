#pragma once

#include <optional>
#include <span>
#include <string>

// Where Qt can open no window system it aborts, asking the user to reinstall the program.
// Asked before the QApplication exists, with the program's command line: when none of the
// platforms Qt would try, Wayland and X11 in Qt's order, can open its display, the line to say;
// otherwise nothing.
std::optional<std::string> unopenableDisplay(std::span<char *> arguments);

// While it lives, a fatal message from Qt, which only a platform that would not start gives
// while the QApplication is made, ends the program with a line of its own and status 1.
class PlatformStartGuard
{
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard &) = delete;
    PlatformStartGuard &operator=(const PlatformStartGuard &) = delete;
    PlatformStartGuard(PlatformStartGuard &&) = delete;
    PlatformStartGuard &operator=(PlatformStartGuard &&) = delete;
};
