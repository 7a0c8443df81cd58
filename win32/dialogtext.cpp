#include "dialogtext.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cwchar>
#include <span>
#include <string>

namespace {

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

bool hasGlyphs(HDC context, HFONT font, std::wstring_view text)
{
    const HGDIOBJ previous = SelectObject(context, font);
    std::array<WORD, 64> glyphs{};
    bool all = true;
    for (std::size_t at = 0; all && at < text.size(); at += glyphs.size()) {
        const std::wstring_view part = text.substr(at, glyphs.size());
        all = GetGlyphIndicesW(context, part.data(), static_cast<int>(part.size()), glyphs.data(),
                               GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR;
        for (std::size_t i = 0; all && i < part.size(); ++i)
            all = glyphs.at(i) != 0xffff || part[i] < L' ';
    }
    SelectObject(context, previous);
    return all;
}

struct Search
{
    HDC context = nullptr;
    std::wstring_view text;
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
BYTE characterSetOf(std::wstring_view text)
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
HFONT coveringFont(HDC context, HFONT like, std::wstring_view text)
{
    Search search{context, text, {}, nullptr};
    if (GetObjectW(like, sizeof search.wanted, &search.wanted) == 0)
        return nullptr;
    search.wanted.lfCharSet = DEFAULT_CHARSET;
    LOGFONTW listed{};
    for (const BYTE characterSet : {characterSetOf(text), BYTE{DEFAULT_CHARSET}}) {
        listed.lfCharSet = characterSet;
        if (search.found == nullptr)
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
    std::array<wchar_t, 2048> text{};
    const int length = GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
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
    DrawTextW(context, text.data(), length, &room, layout | DT_NOCLIP);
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

// Each text control is widened to its text as drawn, as far as the dialog's edge at most. Each
// button is widened to its caption and the frame around it, to its left, and those on its left
// in its row, made before it, move over by as much.
void widenToInk(HWND dialog)
{
    RECT client{};
    GetClientRect(dialog, &client);
    const LONG frame = 3 * GetSystemMetrics(SM_CXEDGE);
    HDC screen = GetDC(dialog);
    LONG shift = 0;
    LONG row = -1;
    for (HWND child = GetWindow(GetWindow(dialog, GW_CHILD), GW_HWNDLAST); child != nullptr;
         child = GetWindow(child, GW_HWNDPREV)) {
        const RECT placed = placedIn(dialog, child);
        const LONG width = placed.right - placed.left;
        const LONG height = placed.bottom - placed.top;
        if (isClass(child, L"Button")) {
            shift = placed.top == row ? shift : 0;
            row = placed.top;
            const LONG wider =
                std::max(0L, inkWidth(screen, child, DT_SINGLELINE) + 2 * frame - width);
            SetWindowPos(child, nullptr, placed.left - shift - wider, placed.top, width + wider,
                         height, SWP_NOZORDER | SWP_NOACTIVATE);
            shift += wider;
        } else if (showsText(child)) {
            const UINT prefix =
                (GetWindowLongW(child, GWL_STYLE) & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
            const LONG reached =
                std::min(inkWidth(screen, child, DT_WORDBREAK | DT_EXPANDTABS | prefix),
                         client.right - placed.left);
            if (reached > width)
                SetWindowPos(child, nullptr, 0, 0, reached, height,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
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
    HWND first = GetWindow(dialog, GW_CHILD);
    while (first != nullptr && !showsText(first))
        first = GetWindow(first, GW_HWNDNEXT);
    if (first == nullptr)
        return;
    HDC screen = GetDC(dialog);
    if (font_ == nullptr && !hasGlyphs(screen, fontOf(first), content))
        font_ = coveringFont(screen, fontOf(first), content);
    ReleaseDC(dialog, screen);
    if (font_ != nullptr) {
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT))
            SendMessageW(child, WM_SETFONT,
                         reinterpret_cast<WPARAM>(font_), // NOLINT(*-reinterpret-cast)
                         FALSE);
        // Setting the text again lays the dialog out anew, in the face its texts now have.
        SendMessageW(dialog, TDM_SET_ELEMENT_TEXT, TDE_CONTENT,
                     reinterpret_cast<LPARAM>(content.c_str())); // NOLINT(*-reinterpret-cast)
    }
    widenToInk(dialog);
}
