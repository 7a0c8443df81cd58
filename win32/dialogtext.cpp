#include "dialogtext.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cwchar>
#include <span>
#include <string>

namespace {

std::wstring textOf(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool isClass(HWND control, const wchar_t *name)
{
    std::array<wchar_t, 8> found{};
    return GetClassNameW(control, found.data(), static_cast<int>(found.size())) > 0 &&
           _wcsicmp(found.data(), name) == 0;
}

// A static control that shows text, rather than the icon.
bool showsText(HWND control)
{
    return isClass(control, L"Static") && GetWindowTextLengthW(control) > 0;
}

HFONT fontOf(HWND control)
{
    return reinterpret_cast<HFONT>( // NOLINT(*-reinterpret-cast,*-int-to-ptr)
        SendMessageW(control, WM_GETFONT, 0, 0));
}

bool hasGlyphs(HDC context, HFONT font, const std::wstring &text)
{
    const HGDIOBJ previous = SelectObject(context, font);
    std::wstring glyphs(text.size(), L'\0');
    const bool read =
        GetGlyphIndicesW(context, text.c_str(), static_cast<int>(text.size()),
                         reinterpret_cast<WORD *>(glyphs.data()), // NOLINT(*-reinterpret-cast)
                         GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR;
    SelectObject(context, previous);
    for (std::size_t i = 0; read && i < text.size(); ++i)
        if (glyphs[i] == 0xffff && text[i] >= L' ')
            return false;
    return read;
}

struct Search
{
    HDC context = nullptr;
    const std::wstring &text;
    LOGFONTW wanted{};
    HFONT found = nullptr;
};

int CALLBACK tryFace(const LOGFONTW *face, const TEXTMETRICW * /*metrics*/, DWORD /*type*/,
                     LPARAM data)
{
    auto *search = reinterpret_cast<Search *>(data); // NOLINT(*-reinterpret-cast,*-int-to-ptr)
    // A face is listed once for each character set it has. One whose name begins with "@" sets
    // its text sideways, for vertical writing; one of fixed pitch reads as a typewriter's.
    if (face->lfFaceName[0] == L'@' || (face->lfPitchAndFamily & 3) == FIXED_PITCH ||
        std::wcscmp(face->lfFaceName, search->wanted.lfFaceName) == 0)
        return 1;
    std::copy(std::begin(face->lfFaceName), std::end(face->lfFaceName),
              std::begin(search->wanted.lfFaceName));
    HFONT font = CreateFontIndirectW(&search->wanted);
    if (font != nullptr && hasGlyphs(search->context, font, search->text)) {
        search->found = font;
        return 0;
    }
    DeleteObject(font);
    return 1;
}

// Kana are Japanese; other ideographs are taken for Chinese, which the report has only in
// simplified characters.
BYTE characterSetOf(const std::wstring &text)
{
    BYTE found = DEFAULT_CHARSET;
    for (const wchar_t c : text) {
        if (c >= 0x3040 && c <= 0x30ff)
            return SHIFTJIS_CHARSET;
        if (c >= 0x4e00 && c <= 0x9fff)
            found = GB2312_CHARSET;
    }
    return found;
}

// The first installed face that has every glyph of the text, at the size of the font given:
// one made for the text's script where there is one.
HFONT coveringFont(HDC context, HFONT like, const std::wstring &text)
{
    Search search{context, text, {}, nullptr};
    if (GetObjectW(like, sizeof search.wanted, &search.wanted) == 0)
        return nullptr;
    search.wanted.lfCharSet = DEFAULT_CHARSET;
    LOGFONTW listed{};
    listed.lfCharSet = characterSetOf(text);
    EnumFontFamiliesExW(context, &listed, tryFace,
                        reinterpret_cast<LPARAM>(&search), // NOLINT(*-reinterpret-cast)
                        0);
    if (search.found == nullptr && listed.lfCharSet != DEFAULT_CHARSET) {
        listed.lfCharSet = DEFAULT_CHARSET;
        EnumFontFamiliesExW(context, &listed, tryFace,
                            reinterpret_cast<LPARAM>(&search), // NOLINT(*-reinterpret-cast)
                            0);
    }
    return search.found;
}

// How far right the control's text reaches as the control draws it: a static control's
// wrapped at its width, a button's on one line.
LONG inkWidth(HDC screen, HWND control, UINT layout)
{
    RECT room{};
    GetClientRect(control, &room);
    const std::wstring text = textOf(control);
    const LONG canvas = 2 * room.right;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = canvas;
    format.bmiHeader.biHeight = -room.bottom;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr)
        return room.right;
    HDC context = CreateCompatibleDC(screen);
    const HGDIOBJ previousBitmap = SelectObject(context, bitmap);
    const HGDIOBJ previousFont = SelectObject(context, fontOf(control));
    const std::span pixels(static_cast<DWORD *>(bits), static_cast<std::size_t>(canvas) *
                                                           static_cast<std::size_t>(room.bottom));
    std::ranges::fill(pixels, 0x00ffffff);
    SetBkMode(context, TRANSPARENT);
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &room, layout | DT_NOCLIP);
    GdiFlush();
    LONG reached = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        if ((pixels[i] & 0x00ffffff) != 0x00ffffff)
            reached =
                std::max(reached, static_cast<LONG>(i % static_cast<std::size_t>(canvas)) + 1);
    SelectObject(context, previousFont);
    SelectObject(context, previousBitmap);
    DeleteDC(context);
    DeleteObject(bitmap);
    return reached;
}

RECT placedIn(HWND dialog, HWND control)
{
    RECT placed{};
    GetWindowRect(control, &placed);
    POINT corner{placed.left, placed.top};
    ScreenToClient(dialog, &corner);
    return {corner.x, corner.y, corner.x + placed.right - placed.left,
            corner.y + placed.bottom - placed.top};
}

void resize(HWND window, LONG width, LONG height)
{
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Each text control is widened to its text as drawn; where that reaches into the dialog's
// right margin, which is as wide as its left one, the dialog grows by as much, and its buttons,
// which keep to its right edge, move with it. Each button is widened to its caption and the
// frame around it, to its left, and those on its left in its row move over by as much.
void widenToInk(HWND dialog)
{
    RECT client{};
    GetClientRect(dialog, &client);
    LONG margin = client.right;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        margin = std::min(margin, placedIn(dialog, child).left);
    HDC screen = GetDC(dialog);
    LONG grow = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!showsText(child))
            continue;
        const RECT placed = placedIn(dialog, child);
        const UINT prefix = (GetWindowLongW(child, GWL_STYLE) & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
        const LONG reached = inkWidth(screen, child, DT_WORDBREAK | DT_EXPANDTABS | prefix);
        if (reached > placed.right - placed.left) {
            resize(child, reached, placed.bottom - placed.top);
            grow = std::max(grow, placed.left + reached + margin - client.right);
        }
    }
    if (grow > 0) {
        RECT outside{};
        GetWindowRect(dialog, &outside);
        resize(dialog, outside.right - outside.left + grow, outside.bottom - outside.top);
    }
    // The buttons stand in a row in the order they were made, the last on the right.
    const LONG frame = 3 * GetSystemMetrics(SM_CXEDGE);
    LONG shift = 0;
    LONG row = -1;
    for (HWND child = GetWindow(GetWindow(dialog, GW_CHILD), GW_HWNDLAST); child != nullptr;
         child = GetWindow(child, GW_HWNDPREV)) {
        if (!isClass(child, L"Button"))
            continue;
        const RECT placed = placedIn(dialog, child);
        if (placed.top != row)
            shift = 0;
        row = placed.top;
        const LONG wider = std::max(0L, inkWidth(screen, child, DT_SINGLELINE) + 2 * frame -
                                            (placed.right - placed.left));
        SetWindowPos(child, nullptr, placed.left + grow - shift - wider, placed.top,
                     placed.right - placed.left + wider, placed.bottom - placed.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        shift += wider;
    }
    ReleaseDC(dialog, screen);
}

} // namespace

DialogText::~DialogText()
{
    if (font_ != nullptr)
        DeleteObject(font_);
}

void DialogText::fit(HWND dialog, const std::wstring &content)
{
    // The texts that their font has no glyphs for (the whole report in Japanese; in Russian, a
    // path with a Chinese name in it) take one face that has the glyphs of them all.
    std::wstring uncovered;
    HFONT like = nullptr;
    HDC screen = GetDC(dialog);
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring text = textOf(child);
        if (!hasGlyphs(screen, fontOf(child), text)) {
            uncovered += text;
            like = fontOf(child);
        }
    }
    if (like != nullptr && font_ == nullptr)
        font_ = coveringFont(screen, like, uncovered);
    if (font_ != nullptr) {
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT))
            if (!hasGlyphs(screen, fontOf(child), textOf(child)))
                SendMessageW(child, WM_SETFONT,
                             reinterpret_cast<WPARAM>(font_), // NOLINT(*-reinterpret-cast)
                             FALSE);
        // Setting the text again lays the dialog out anew, in the fonts its texts now have.
        SendMessageW(dialog, TDM_SET_ELEMENT_TEXT, TDE_CONTENT,
                     reinterpret_cast<LPARAM>(content.c_str())); // NOLINT(*-reinterpret-cast)
    }
    ReleaseDC(dialog, screen);
    widenToInk(dialog);
}
