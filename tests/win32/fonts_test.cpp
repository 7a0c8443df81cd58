#include "fonts.h"
#include "mainwindow.h"
#include "windowsstrings.h"

#include <doctest/doctest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The credit line's font where neither its face nor any stand-in is installed.
const description::Font &onlyCarried()
{
    static constexpr std::array<std::string_view, 1> missing{"No Such Stand-in Face"};
    static const description::Font font = [] {
        description::Font made =
            description::fontOf(description::control(description::Role::CreditLine));
        made.face = "No Such Face";
        made.standIns = missing;
        return made;
    }();
    return font;
}

} // namespace

TEST_CASE("the carried face is found by its own name and has every glyph of the credit line")
{
    CHECK(onlyCarried().carriedAs == CREDIT_LINE_FONT_NAME);
    Fonts fonts(GetModuleHandleW(nullptr));
    const std::wstring face = fonts.faceFor(onlyCarried());
    CHECK(switching::utf8FromWide(face) == CREDIT_LINE_FONT_NAME);

    HFONT font = fonts.make(onlyCarried(), 96);
    HDC context = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(context, font);
    std::array<wchar_t, LF_FACESIZE> matched{};
    GetTextFaceW(context, static_cast<int>(matched.size()), matched.data());
    // Matched for real: the system gave no other face in its place.
    CHECK(std::wstring(matched.data()) == face);

    const std::wstring line =
        switching::wideFromUtf8(description::control(description::Role::CreditLine).text);
    std::vector<WORD> glyphs(line.size());
    // With this flag a character the face lacks is marked 0xFFFF; without it, the index of a
    // default glyph would hide the gap.
    GetGlyphIndicesW(context, line.c_str(), static_cast<int>(line.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    for (std::size_t i = 0; i < line.size(); ++i) {
        CAPTURE(i);
        CHECK(glyphs[i] != 0xFFFF);
    }
    // A letter the line does not use was cut away.
    const wchar_t unused = L'Q';
    WORD glyph = 0;
    GetGlyphIndicesW(context, &unused, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
    CHECK(glyph == 0xFFFF);
    // A font still selected into a context must not be deleted, so the old one goes back first.
    SelectObject(context, previous);
    DeleteDC(context);
    DeleteObject(font);
}
