/*
 * Draws the credits at six dpi values and judges the result by its pixels. A first picture at 96
 * dpi sets the number of lines that the others must keep, and inkOf finds how far the text reaches
 * in each, so that text wrapped anew or cut at an edge is noticed.
 */
#include "creditspicture.h"
#include "fonts.h"
#include "mainwindow.h"
#include "texts.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr COLORREF ink = RGB(0, 0, 0);
constexpr COLORREF paper = RGB(0xF0, 0xF0, 0xF0);
// The same grey as paper, in the form the pixels have; change both together. Its three bytes are
// equal, so the differing order of red and blue in a COLORREF and a pixel does not matter.
constexpr std::uint32_t paperPixel = 0xF0F0F0;

struct Ink
{
    int left = -1;
    int right = -1;  // past the last column with ink
    int bottom = -1; // past the last row with ink
};

Ink inkOf(const CreditsPicture &picture)
{
    const std::span<const std::uint32_t> pixels = picture.pixels();
    const SIZE size = picture.size();
    Ink found;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            // Pixels lie row by row from the top, cx to a row.
            const auto at = static_cast<std::size_t>(y) * static_cast<std::size_t>(size.cx) +
                            static_cast<std::size_t>(x);
            if ((pixels[at] & 0xFFFFFF) == paperPixel)
                continue;
            found.left = found.left < 0 ? x : std::min(found.left, x);
            found.right = std::max(found.right, x + 1);
            found.bottom = y + 1;
        }
    }
    return found;
}

} // namespace

TEST_CASE("the credits keep their lines and stay inside their label at every dpi")
{
    Fonts fonts(GetModuleHandleW(nullptr));
    const description::Font &font =
        description::fontOf(description::control(description::Role::Credits));
    CreditsPicture atStandard;
    atStandard.draw(description::texts::credits(), fonts, font, 96, ink, paper);
    REQUIRE(atStandard.lineCount() > 1);

    for (const int dpi : {96, 120, 144, 168, 192, 240}) {
        CAPTURE(dpi);
        CreditsPicture picture;
        picture.draw(description::texts::credits(), fonts, font, dpi, ink, paper);
        const Ink drawn = inkOf(picture);
        MESSAGE("at ", dpi, " dpi the text takes ", drawn.bottom, " of the label's ",
                picture.size().cy, " pixels, columns ", drawn.left, " to ", drawn.right, " of ",
                picture.size().cx);
        CHECK(picture.lineCount() == atStandard.lineCount());
        // A blank picture leaves bottom at -1, which would pass the next check.
        REQUIRE(drawn.bottom > 0);
        // The last line's ink ends above the label's bottom edge, with the text's descent
        // to spare: nothing of it is cut.
        CHECK(drawn.bottom < picture.size().cy);
        CHECK(drawn.left >= 1);
        // As right is one past the last ink, this keeps the last column blank: in a width of 100,
        // ink may reach column 98.
        CHECK(drawn.right <= picture.size().cx - 1);
    }
}
