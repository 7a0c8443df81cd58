/*
 * Finds the dpi of the system or of a window, and the outer size that a client area needs at a
 * dpi. Each function prefers the newer user32 call, looked up once and kept in a static, and falls
 * back on an older one where the lookup gave nullptr.
 */
#include "dpi.h"

#include "systemlibrary.h"
#include "twips.h"

namespace dpi {

namespace {

int ofScreen()
{
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr)
        ReleaseDC(nullptr, screen);
    // A missing screen context or a useless answer both end as the standard dpi, so callers never
    // get zero or less.
    return dotsPerInch > 0 ? dotsPerInch : twips::standardDpi;
}

} // namespace

int ofSystem()
{
    using GetDpiForSystem = UINT(WINAPI *)();
    static const auto forSystem =
        systemlibrary::function<GetDpiForSystem>(L"user32.dll", "GetDpiForSystem");
    return forSystem != nullptr ? static_cast<int>(forSystem()) : ofScreen();
}

int ofWindow(HWND window)
{
    using GetDpiForWindow = UINT(WINAPI *)(HWND);
    static const auto forWindow =
        systemlibrary::function<GetDpiForWindow>(L"user32.dll", "GetDpiForWindow");
    if (forWindow != nullptr) {
        // Zero is the answer for an invalid window; the screen's dpi then serves instead.
        if (const UINT dotsPerInch = forWindow(window); dotsPerInch > 0)
            return static_cast<int>(dotsPerInch);
    }
    return ofScreen();
}

SIZE windowSizeFor(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi)
{
    using AdjustForDpi = BOOL(WINAPI *)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi =
        systemlibrary::function<AdjustForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
    // The frame grows the rectangle outwards from the client area, so left and top may turn
    // negative: -8 to 408 makes a client width of 400 an outer width of 416.
    RECT rect{0, 0, clientWidth, clientHeight};
    if (adjustForDpi != nullptr)
        adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi));
    else
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace dpi
