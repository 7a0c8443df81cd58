// Shows the report of "Restore all" in the game folder given, in the language given, as the
// program shows it, and prints how its texts are drawn: first "quoted" and the folder name
// "sound" as the language's catalog quotes it, then for each control that shows text a line of
// its class, "cut" when the text laid out with the control's own font, as the control lays it
// out, is wider or taller than the control (a word runs over the edge, a line falls off the
// bottom) and "whole" when it fits, the number of the characters of its words, apart from the
// game folder's path, that the font has no glyph for, and the text, its line breaks written as
// "\n". Then it clicks OK.
// usage: reportlines LANGUAGE GAMEFOLDER

#include "failuredialog.h"
#include "failurereport.h"
#include "sentence.h"
#include "translation.h"
#include "windowsstrings.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace {

std::wstring textOf(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring classOf(HWND control)
{
    std::wstring name(64, L'\0');
    name.resize(static_cast<std::size_t>(
        GetClassNameW(control, name.data(), static_cast<int>(name.size()))));
    return name;
}

// The game folder's path, whose names may be in any script: the system's font linking, where
// there is any, draws them.
std::wstring &gameFolder()
{
    static std::wstring folder;
    return folder;
}

struct Drawn
{
    bool fits = false;
    int missingGlyphs = 0;
};

// The text drawn as the control draws it, in its font and at its width but unclipped, on a
// canvas twice its size: it fits where nothing of it lands outside the control's rectangle, or,
// for a button, outside its frame.
Drawn measure(HWND control, const std::wstring &text, bool button)
{
    RECT room{};
    GetClientRect(control, &room);
    const LONG frame = button ? 2 * GetSystemMetrics(SM_CXEDGE) : 0;
    const LONG width = 2 * room.right;
    const LONG height = 2 * room.bottom;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HDC screen = GetDC(control);
    HBITMAP canvas = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(control, screen);
    const HGDIOBJ previousCanvas = SelectObject(dc, canvas);
    const HGDIOBJ previousFont =
        SelectObject(dc, reinterpret_cast<HFONT>( // NOLINT(*-reinterpret-cast,*-int-to-ptr)
                             SendMessageW(control, WM_GETFONT, 0, 0)));
    const std::span pixels(static_cast<DWORD *>(bits),
                           static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::ranges::fill(pixels, 0xffffff);
    SetBkMode(dc, TRANSPARENT);
    const UINT prefix = (GetWindowLongW(control, GWL_STYLE) & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room,
              DT_NOCLIP |
                  (button ? DT_SINGLELINE | DT_NOPREFIX : DT_WORDBREAK | DT_EXPANDTABS | prefix));
    GdiFlush();
    Drawn drawn{true, 0};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto x = static_cast<LONG>(i % static_cast<std::size_t>(width));
        const auto y = static_cast<LONG>(i / static_cast<std::size_t>(width));
        if ((pixels[i] & 0xffffff) != 0xffffff && (x + frame >= room.right || y >= room.bottom))
            drawn.fits = false;
    }
    std::wstring words = text;
    if (const std::size_t at = words.find(gameFolder()); at != std::wstring::npos)
        words.erase(at, gameFolder().size());
    std::vector<WORD> glyphs(words.size());
    GetGlyphIndicesW(dc, words.c_str(), static_cast<int>(words.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    for (std::size_t i = 0; i < words.size(); ++i)
        if (glyphs[i] == 0xffff && words[i] >= L' ')
            ++drawn.missingGlyphs;
    SelectObject(dc, previousFont);
    SelectObject(dc, previousCanvas);
    DeleteDC(dc);
    DeleteObject(canvas);
    return drawn;
}

std::string escaped(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

void printControls(HWND report)
{
    for (HWND control = GetWindow(report, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        const std::wstring text = textOf(control);
        if (text.empty() || IsWindowVisible(control) == FALSE)
            continue;
        const std::wstring kind = classOf(control);
        const bool button =
            CompareStringOrdinal(kind.c_str(), -1, L"Button", -1, TRUE) == CSTR_EQUAL;
        const Drawn drawn = measure(control, text, button);
        std::printf("%s\t%s\t%d\t%s\n", switching::utf8FromWide(kind).c_str(),
                    drawn.fits ? "whole" : "cut", drawn.missingGlyphs,
                    escaped(switching::utf8FromWide(text)).c_str());
    }
}

BOOL CALLBACK foundReport(HWND window, LPARAM found)
{
    if (IsWindowVisible(window) == FALSE)
        return TRUE;
    *reinterpret_cast<HWND *>(found) = window; // NOLINT(*-reinterpret-cast,*-int-to-ptr)
    return FALSE;
}

// Called from the report's own message loop until the report is up.
void CALLBACK lookForReport(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/)
{
    HWND report = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), foundReport,
                      reinterpret_cast<LPARAM>(&report)); // NOLINT(*-reinterpret-cast)
    if (report == nullptr)
        return;
    KillTimer(nullptr, timer);
    printControls(report);
    std::fflush(stdout);
    SendMessageW(report, TDM_CLICK_BUTTON, IDOK, 0);
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::span<wchar_t *> arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() != 3 ||
        !description::setReportLanguage(switching::utf8FromWide(arguments[1])))
        return 2;
    const std::filesystem::path folder(arguments[2]);
    gameFolder() = folder.wstring();
    const auto report =
        description::pressSwitch(switching::Switch::RestoreAll, [&folder](std::error_code &) {
            return std::filesystem::path(folder);
        });
    if (!report)
        return 1;
    std::printf("quoted\t%s\n", description::sentence("\"%1$s\"", {"sound"}).c_str());
    SetTimer(nullptr, 0, 50, lookForReport);
    FailureDialog::show(nullptr, *report);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
