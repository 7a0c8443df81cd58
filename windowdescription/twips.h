#pragma once

#include <cmath>

// The window is drawn up in twips, 1/1440 inch: 15 twips to a pixel at 96 dots per inch.
namespace twips {

inline constexpr int perInch = 1440;
inline constexpr int standardDpi = 96;

struct Size
{
    int width;
    int height;

    bool operator==(const Size &) const = default;
};

struct Rect
{
    int left;
    int top;
    int width;
    int height;

    [[nodiscard]] constexpr int right() const { return left + width; }
    [[nodiscard]] constexpr int bottom() const { return top + height; }

    bool operator==(const Rect &) const = default;
};

// To the nearest pixel at the given dots per inch; layout values are never negative.
constexpr int toPixels(int twips, int dpi = standardDpi)
{
    return (twips * dpi + perInch / 2) / perInch;
}

// The edges are rounded, not the sizes, so that controls that touch in twips touch in pixels.
constexpr Rect toPixels(Rect rect, int dpi = standardDpi)
{
    const int left = toPixels(rect.left, dpi);
    const int top = toPixels(rect.top, dpi);
    return {left, top, toPixels(rect.right(), dpi) - left, toPixels(rect.bottom(), dpi) - top};
}

constexpr Size toPixels(Size size, int dpi = standardDpi)
{
    return {toPixels(size.width, dpi), toPixels(size.height, dpi)};
}

// A font's size in points (1/72 inch) as a character height in pixels.
inline int pointsToPixels(float points, int dpi = standardDpi)
{
    return static_cast<int>(std::lround(points * static_cast<float>(dpi) / 72.0f));
}

} // namespace twips
