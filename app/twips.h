#pragma once

#include <QRect>

// The layout is drawn up in twips, 1/1440 inch. At 15 twips to a device-independent pixel
// Qt's own scaling keeps the proportions on any screen.
namespace twips {

inline constexpr int perPixel = 15;

struct Rect
{
    int left;
    int top;
    int width;
    int height;
};

constexpr int toPixels(int twips)
{
    return twips / perPixel;
}

constexpr int fromPixels(int pixels)
{
    return pixels * perPixel;
}

constexpr QRect toPixels(Rect rect)
{
    return {toPixels(rect.left), toPixels(rect.top), toPixels(rect.width), toPixels(rect.height)};
}

} // namespace twips
