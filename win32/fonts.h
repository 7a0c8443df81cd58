#pragma once

#include "control.h"

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

// The faces the window's fonts are made from: the one asked for where it is installed, else
// the first stand-in that is, else the copy the program carries, which it adds for itself
// alone, and only when it is needed.
class Fonts
{
public:
    explicit Fonts(HINSTANCE instance)
        : instance_(instance)
    {}
    ~Fonts();

    Fonts(const Fonts &) = delete;
    Fonts &operator=(const Fonts &) = delete;
    Fonts(Fonts &&) = delete;
    Fonts &operator=(Fonts &&) = delete;

    std::wstring faceFor(const description::Font &wanted);
    // The caller deletes it.
    [[nodiscard]] HFONT make(const description::Font &wanted, int dpi);

private:
    std::wstring lookFor(const description::Font &wanted);

    HINSTANCE instance_;
    HANDLE carried_ = nullptr;
    // Each font's face, looked for once: the fonts are made again at every dpi change.
    std::vector<std::pair<const description::Font *, std::wstring>> faces_;
};
