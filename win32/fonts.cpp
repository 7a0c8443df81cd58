/*
 * Picks an installed face for each described font and makes GDI fonts from it. make asks faceFor,
 * which remembers each answer and calls lookFor only for a font it has not met. The carried font
 * is added at most once and removed by the destructor, so fonts made from it should not outlive
 * this object.
 */
#include "fonts.h"

#include "resource.h"
#include "twips.h"
#include "windowsstrings.h"

#include <cwchar>

namespace {

bool installed(const std::wstring &face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // At most LF_FACESIZE - 1 characters are copied; the zeroed structure supplies the terminating
    // null.
    wcsncpy(wanted.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM seen) -> int {
            *reinterpret_cast<bool *>(seen) = true; // NOLINT(*-reinterpret-cast,*-int-to-ptr)
            // One match is enough: zero stops the enumeration.
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0); // NOLINT(*-reinterpret-cast)
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace

Fonts::~Fonts()
{
    if (carried_ != nullptr)
        RemoveFontMemResourceEx(carried_);
}

std::wstring Fonts::faceFor(const description::Font &wanted)
{
    // Fonts are told apart by address, not by content, so a description must stay in place while
    // this object is used.
    for (const auto &[font, face] : faces_)
        if (font == &wanted)
            return face;
    return faces_.emplace_back(&wanted, lookFor(wanted)).second;
}

std::wstring Fonts::lookFor(const description::Font &wanted)
{
    std::wstring face = switching::wideFromUtf8(wanted.face);
    if (installed(face))
        return face;
    for (const std::string_view standIn : wanted.standIns) {
        if (installed(switching::wideFromUtf8(standIn)))
            return switching::wideFromUtf8(standIn);
    }
    if (wanted.carriedAs.empty())
        return face;
    if (carried_ == nullptr) {
        HRSRC found = FindResourceW(instance_, MAKEINTRESOURCEW(IDR_CREDIT_LINE_FONT), // NOLINT
                                    RT_RCDATA); // NOLINT(*-pro-type-cstyle-cast)
        HGLOBAL loaded = found != nullptr ? LoadResource(instance_, found) : nullptr;
        DWORD fonts = 0;
        if (loaded != nullptr)
            carried_ = AddFontMemResourceEx(LockResource(loaded), SizeofResource(instance_, found),
                                            nullptr, &fonts);
    }
    // If the carried font cannot be added, the wanted name goes back and GDI substitutes a face of
    // its own.
    return carried_ != nullptr ? switching::wideFromUtf8(wanted.carriedAs) : face;
}

HFONT Fonts::make(const description::Font &wanted, int dpi)
{
    // A negative height sets the size of the characters rather than of the line cell: 9 points at
    // 96 dpi are 12 pixels, passed as -12.
    return CreateFontW(-twips::pointsToPixels(wanted.points, dpi), 0, 0, 0, wanted.weight,
                       wanted.italic ? TRUE : FALSE, wanted.underline ? TRUE : FALSE,
                       wanted.strikeOut ? TRUE : FALSE, static_cast<DWORD>(wanted.charset),
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, faceFor(wanted).c_str());
}
