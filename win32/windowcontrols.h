#pragma once

#include "accessiblenames.h"
#include "control.h"
#include "fonts.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

// The window's controls, made from its description: each where it stands, with its text, its
// font and its place in the keyboard's order, and the names screen readers give them.
class WindowControls
{
public:
    explicit WindowControls(HINSTANCE instance)
        : instance_(instance)
    {}
    ~WindowControls();

    WindowControls(const WindowControls &) = delete;
    WindowControls &operator=(const WindowControls &) = delete;
    WindowControls(WindowControls &&) = delete;
    WindowControls &operator=(WindowControls &&) = delete;

    // Control ids start clear of IDOK and IDCANCEL, which the dialog manager sends for Return
    // and Escape.
    static int idFor(description::Role role)
    {
        constexpr int firstControlId = 100;
        return firstControlId + static_cast<int>(role);
    }

    void create(HWND window, int dpi);
    // Makes the fonts at the dpi given; the old ones go once the controls have the new.
    void setFonts(int dpi);
    void layOut(int dpi);
    void annotate();
    // Before the controls go: the accessibility service keeps what it was told until then.
    void forgetNames() { names_.forgetAll(); }
    // As for a change of the system's colours, which each control follows for itself.
    void sendToEach(UINT message, WPARAM wParam, LPARAM lParam) const;
    void drawPicture(const DRAWITEMSTRUCT &item) const;

    [[nodiscard]] HWND of(description::Role role) const
    {
        return controls_.at(static_cast<std::size_t>(role));
    }
    [[nodiscard]] const description::Control *rowFor(HWND control) const;
    // The faces the controls' fonts are made from, which the credits' picture is drawn with too.
    [[nodiscard]] Fonts &fonts() { return fonts_; }

private:
    void make(const description::Control &row, int dpi);

    HINSTANCE instance_;
    HWND window_ = nullptr;
    std::array<HWND, 10> controls_{};
    using FontMade = std::pair<const description::Font *, HFONT>;
    std::vector<FontMade> controlFonts_;
    Fonts fonts_{instance_};
    AccessibleNames names_;
    bool annotated_ = false;
    // A service that keeps failing is not asked at every question a screen reader puts.
    int annotationTries_ = 3;
    HBITMAP picture_ = nullptr;
};
