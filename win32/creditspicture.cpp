#include "creditspicture.h"

#include "creditslines.h"
#include "mainwindow.h"
#include "twips.h"
#include "windowsstrings.h"

#include <string>
#include <vector>

namespace {

// The ink never touches the label's sides, where the frame's border would seem to cut it: a
// glyph's ink may reach a pixel beyond its advance, and smoothing adds one or two more.
constexpr int sideMargin = 3;

SIZE textExtent(HDC context, std::string_view text)
{
    const std::wstring wide = switching::wideFromUtf8(text);
    SIZE extent{};
    GetTextExtentPoint32W(context, wide.c_str(), static_cast<int>(wide.size()), &extent);
    return extent;
}

std::vector<std::string_view> linesAtStandardDpi(std::string_view text, Fonts &fonts,
                                                 const description::Font &font, HDC context)
{
    using description::Role;
    HFONT measuring = fonts.make(font, twips::standardDpi);
    HGDIOBJ previous = SelectObject(context, measuring);
    // Both margins come off the width: a label 200 pixels wide leaves 200 - 2 * 3 = 194 for a
    // line.
    const int width =
        twips::toPixels(description::control(Role::Credits).rect).width - 2 * sideMargin;
    std::vector<std::string_view> lines = description::wrapLines(
        text, width, [context](std::string_view piece) { return textExtent(context, piece).cx; });
    // A font must leave the context before it is deleted.
    SelectObject(context, previous);
    DeleteObject(measuring);
    return lines;
}

} // namespace

CreditsPicture::~CreditsPicture()
{
    release();
}

void CreditsPicture::release()
{
    // No context means nothing is held, so a second release does nothing.
    if (context_ == nullptr)
        return;
    SelectObject(context_, previousBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(context_);
    context_ = nullptr;
    bitmap_ = nullptr;
    bits_ = nullptr;
}

void CreditsPicture::draw(std::string_view text, Fonts &fonts, const description::Font &font,
                          int dpi, COLORREF ink, COLORREF paper)
{
    release();
    const twips::Rect label =
        twips::toPixels(description::control(description::Role::Credits).rect, dpi);
    size_ = {label.width, label.height};
    context_ = CreateCompatibleDC(nullptr);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size_.cx;
    format.bmiHeader.biHeight = -size_.cy; // top down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    // The pixel memory belongs to the bitmap: bits_ is valid only until release deletes it.
    bitmap_ = CreateDIBSection(context_, &format, DIB_RGB_COLORS, &bits_, nullptr, 0);
    previousBitmap_ = SelectObject(context_, bitmap_);

    const RECT whole{0, 0, size_.cx, size_.cy};
    HBRUSH background = CreateSolidBrush(paper);
    FillRect(context_, &whole, background);
    DeleteObject(background);

    const std::vector<std::string_view> lines = linesAtStandardDpi(text, fonts, font, context_);
    lines_ = static_cast<int>(lines.size());
    HFONT drawing = fonts.make(font, dpi);
    HGDIOBJ previousFont = SelectObject(context_, drawing);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context_, &metrics);
    SetTextColor(context_, ink);
    SetBkMode(context_, TRANSPARENT);
    int top = 0;
    for (const std::string_view line : lines) {
        const std::wstring wide = switching::wideFromUtf8(line);
        const int left = (size_.cx - textExtent(context_, line).cx) / 2;
        ExtTextOutW(context_, left, top, ETO_CLIPPED, &whole, wide.c_str(),
                    static_cast<UINT>(wide.size()), nullptr);
        top += metrics.tmHeight;
    }
    SelectObject(context_, previousFont);
    DeleteObject(drawing);
    // GDI may still hold drawing calls back in a batch; they must reach the memory before pixels
    // reads it directly.
    GdiFlush();
}

void CreditsPicture::show(HDC target, POINT at, const RECT &area) const
{
    const RECT label{at.x, at.y, at.x + size_.cx, at.y + size_.cy};
    RECT shown{};
    if (context_ != nullptr && IntersectRect(&shown, &label, &area) != FALSE)
        BitBlt(target, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top,
               context_, shown.left - at.x, shown.top - at.y, SRCCOPY);
}

std::span<const std::uint32_t> CreditsPicture::pixels() const
{
    if (bits_ == nullptr)
        return {};
    // At 32 bits a pixel the rows have no padding, so 200 x 50 is one run of 10000 values. The
    // next draw invalidates the span.
    return {static_cast<const std::uint32_t *>(bits_),
            static_cast<std::size_t>(size_.cx) * static_cast<std::size_t>(size_.cy)};
}
