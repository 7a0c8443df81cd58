#pragma once

#include "creditspicture.h"
#include "fonts.h"

#include <windows.h>

#include <functional>
#include <utility>

// The frame the credits scroll up in. It has a window class of its own, with a device context
// of its own, and shows a slice of the credits' picture: each pixel they move is a scroll of
// the frame's pixels and one strip painted.
class CreditsFrame
{
public:
    static constexpr const wchar_t *windowClass = L"PlimoCreditsFrame";

    // The frame is asked about itself by screen readers like any control; what they are told
    // is the window's to say.
    explicit CreditsFrame(std::function<void()> askedAbout)
        : askedAbout_(std::move(askedAbout))
    {}

    static bool registerClass(HINSTANCE instance);
    // The frame's window, made with the window's other controls, is handled from here on.
    void attach(HWND frame);
    // The credits' picture is to be drawn anew, as for a change of font, dpi or colours; it is
    // drawn when the credits are next in sight.
    void drawPicture(Fonts &fonts, int dpi);
    // Sets the credits' top, in the frame's pixels, for the paint that follows anyway.
    void place(int top) { top_ = top; }
    // How the frame follows the credits' new top: its pixels moved with them and only the
    // strip they uncover painted, or all of it painted afresh.
    enum class Redraw { Moved, Whole };
    void follow(int top, Redraw redraw);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    void paintCredits(HDC context, const RECT &area);
    void move(int oldTop, int newTop);
    [[nodiscard]] RECT label() const;
    [[nodiscard]] bool showsFocusCue() const;

    std::function<void()> askedAbout_;
    HWND frame_ = nullptr;
    CreditsPicture picture_;
    // Where the picture waits to be drawn, what it is drawn with.
    Fonts *pictureFonts_ = nullptr;
    // Kept from the focus messages: asking at every tick costs a call to wine's server.
    bool focused_ = false;
    int top_ = 0; // in the frame's pixels
    int dpi_ = 96;
};
