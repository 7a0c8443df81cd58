// Draws the credits as the window draws them, at the dpi given, and writes the picture out:
// a line "WIDTH HEIGHT", then the pixels, top down, 0x00RRGGBB each, least significant byte
// first. What the credits' frame must show wherever the credits stand.
// usage: creditsdump DPI OUTPUT

#include "creditspicture.h"
#include "fonts.h"
#include "mainwindow.h"

#include <windows.h>

#include <cstdio>
#include <string>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int)
{
    const std::wstring words(commandLine);
    const std::size_t space = words.find(L' ');
    if (space == std::wstring::npos)
        return 2;
    const int dpi = std::stoi(words.substr(0, space));
    const std::wstring output = words.substr(space + 1);
    const description::Control &row = description::control(description::Role::Credits);
    Fonts fonts(instance);
    CreditsPicture picture;
    picture.draw(row.text, fonts, description::fontOf(row), dpi, GetSysColor(COLOR_BTNTEXT),
                 GetSysColor(static_cast<int>(*row.background)));
    std::FILE *file = _wfopen(output.c_str(), L"wb");
    if (file == nullptr)
        return 1;
    const SIZE size = picture.size();
    std::fprintf(file, "%ld %ld\n", size.cx, size.cy);
    const auto pixels = picture.pixels();
    const bool written =
        std::fwrite(pixels.data(), sizeof pixels[0], pixels.size(), file) == pixels.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
