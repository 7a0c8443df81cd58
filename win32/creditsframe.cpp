#include "creditsframe.h"

#include "classbrush.h"
#include "mainwindow.h"

#include <utility>

using description::Role;

bool CreditsFrame::registerClass(HINSTANCE instance)
{
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof frame;
    frame.lpfnWndProc = procedure;
    frame.hInstance = instance;
    frame.hCursor = LoadCursorW(nullptr, IDC_ARROW); // NOLINT(*-pro-type-cstyle-cast)
    frame.hbrBackground =
        classBrushFor(static_cast<int>(*description::control(Role::CreditsFrame).background));
    frame.lpszClassName = windowClass;
    // A device context of its own, which each tick takes as it was left, visible region and
    // all, rather than one from the shared cache that must be fitted to the frame again.
    frame.style = CS_OWNDC;
    return RegisterClassExW(&frame) != 0;
}

void CreditsFrame::attach(HWND frame)
{
    frame_ = frame;
    SetWindowLongPtrW(frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this)); // NOLINT
}

LRESULT CALLBACK CreditsFrame::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *self =
        reinterpret_cast<CreditsFrame *>(GetWindowLongPtrW(window, GWLP_USERDATA)); // NOLINT
    switch (message) {
    case WM_GETOBJECT:
        if (self != nullptr)
            self->askedAbout_();
        break;
    case WM_PAINT:
        if (self == nullptr)
            break;
        self->paint();
        return 0;
    case WM_ERASEBKGND:
        // The paint covers every pixel itself, so a move never flashes the background.
        return self != nullptr ? 1 : DefWindowProcW(window, message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (self != nullptr)
            self->focused_ = message == WM_SETFOCUS;
        [[fallthrough]];
    case WM_UPDATEUISTATE:
        InvalidateRect(window, nullptr, FALSE);
        break;
    case WM_LBUTTONDOWN:
        SetFocus(window);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The credits start below the frame: the window is shown before their picture is drawn, and
// its first frame has no pixel of them to show.
void CreditsFrame::drawPicture(Fonts &fonts, int dpi)
{
    dpi_ = dpi;
    pictureFonts_ = &fonts;
    if (IsWindowVisible(frame_))
        InvalidateRect(frame_, nullptr, FALSE);
}

RECT CreditsFrame::label() const
{
    const twips::Rect label = twips::toPixels(description::control(Role::Credits).rect, dpi_);
    return {label.left, top_, label.left + label.width, top_ + label.height};
}

void CreditsFrame::follow(int top, Redraw redraw)
{
    // A tick that leaves the credits on the same pixel repaints nothing.
    if (top == top_)
        return;
    const int oldTop = std::exchange(top_, top);
    if (redraw == Redraw::Moved)
        move(oldTop, top_);
    else
        InvalidateRect(frame_, nullptr, FALSE);
}

void CreditsFrame::paint()
{
    PAINTSTRUCT paint{};
    HDC context = BeginPaint(frame_, &paint);
    paintCredits(context, paint.rcPaint);
    if (showsFocusCue()) {
        RECT inside{};
        GetClientRect(frame_, &inside);
        InflateRect(&inside, -1, -1);
        // Drawn by inverting: the paint's own clip keeps it to the pixels just painted.
        DrawFocusRect(context, &inside);
    }
    EndPaint(frame_, &paint);
}

// The credits where they stand and the background around them, within area alone.
void CreditsFrame::paintCredits(HDC context, const RECT &area)
{
    const RECT shown = label();
    RECT drawn{};
    if (pictureFonts_ != nullptr && IntersectRect(&drawn, &shown, &area) != FALSE) {
        const description::Control &row = description::control(Role::Credits);
        picture_.draw(row.text, *std::exchange(pictureFonts_, nullptr), description::fontOf(row),
                      dpi_, GetSysColor(COLOR_BTNTEXT),
                      GetSysColor(static_cast<int>(*row.background)));
    }
    picture_.show(context, {shown.left, shown.top}, area);
    const int saved = SaveDC(context);
    ExcludeClipRect(context, shown.left, shown.top, shown.right, shown.bottom);
    FillRect(context, &area,
             GetSysColorBrush(static_cast<int>(*description::control(Role::Credits).background)));
    RestoreDC(context, saved);
}

bool CreditsFrame::showsFocusCue() const
{
    const auto cues = static_cast<LRESULT>(SendMessageW(frame_, WM_QUERYUISTATE, 0, 0));
    return focused_ && (cues & UISF_HIDEFOCUS) == 0;
}

// The frame's pixels go up with the credits, and only the strip they uncover at the bottom is
// painted, there and then: a pixel's move costs one row, and no round of invalidating and
// painting. A tick comes only once nothing of the thread's windows waits to be painted, so
// every pixel moved is one drawn as it should be. Where another window hides part of the
// frame, the scroll says what else it could not move, and that is painted as well.
void CreditsFrame::move(int oldTop, int newTop)
{
    RECT inside{};
    GetClientRect(frame_, &inside);
    const RECT shown = label();
    const LONG height = shown.bottom - shown.top;
    const auto seen = [&inside, height](int top) {
        return top < inside.bottom && top + height > 0;
    };
    if (!seen(oldTop) && !seen(newTop))
        return; // the frame shows its background only, before and after
    const int moved = newTop - oldTop;
    // Once round from the top to below the frame, or further than the frame is high; or the
    // focus cue, which stays where it is, drawn over the credits.
    if (moved > 0 || -moved >= inside.bottom || showsFocusCue()) {
        InvalidateRect(frame_, nullptr, FALSE);
        return;
    }
    HDC context = GetDC(frame_);
    if (context == nullptr)
        return;
    HRGN uncovered = CreateRectRgn(0, 0, 0, 0);
    RECT bounds{};
    if (ScrollDC(context, 0, moved, &inside, &inside, uncovered, nullptr) == FALSE) {
        InvalidateRect(frame_, nullptr, FALSE);
    } else if (GetRgnBox(uncovered, &bounds) != NULLREGION) {
        SelectClipRgn(context, uncovered);
        paintCredits(context, bounds);
        SelectClipRgn(context, nullptr);
    }
    DeleteObject(uncovered);
    ReleaseDC(frame_, context);
}
