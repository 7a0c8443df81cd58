#pragma once

#include "control.h"
#include "fonts.h"

#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>

// The credits as their label shows them, drawn once into a bitmap of the label's size: the
// frame then shows the slice of it that stands inside, with one copy for each move. The text
// wraps as it does at 96 dpi at every dpi, so that the glyph widths, rounded to the pixel
// differently at each size, never move a break and push the last lines out of the label.
class CreditsPicture
{
public:
    CreditsPicture() = default;
    ~CreditsPicture();

    CreditsPicture(const CreditsPicture &) = delete;
    CreditsPicture &operator=(const CreditsPicture &) = delete;
    CreditsPicture(CreditsPicture &&) = delete;
    CreditsPicture &operator=(CreditsPicture &&) = delete;

    // Draws the text anew, as for a change of font, dpi or colours.
    void draw(std::string_view text, Fonts &fonts, const description::Font &font, int dpi,
              COLORREF ink, COLORREF paper);
    // The part within area of the label with its top left corner at the point given.
    void show(HDC target, POINT at, const RECT &area) const;

    [[nodiscard]] SIZE size() const { return size_; }
    [[nodiscard]] int lineCount() const { return lines_; }
    // Top down, a row after another, 0x00RRGGBB.
    [[nodiscard]] std::span<const std::uint32_t> pixels() const;

private:
    void release();

    HDC context_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    void *bits_ = nullptr;
    SIZE size_{};
    int lines_ = 0;
};
