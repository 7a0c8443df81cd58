#pragma once

#include "accessiblenames.h"
#include "control.h"
#include "creditspicture.h"
#include "fonts.h"
#include "switches.h"
#include "windowmodel.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The program's one window, built from its description: one window procedure that hands each
// message to a small handler, and the dialog manager for the keyboard.
class ZedorArava
{
public:
    ZedorArava(HINSTANCE instance, switching::AppFolderQuery appFolder);
    ~ZedorArava();

    ZedorArava(const ZedorArava &) = delete;
    ZedorArava &operator=(const ZedorArava &) = delete;
    ZedorArava(ZedorArava &&) = delete;
    ZedorArava &operator=(ZedorArava &&) = delete;

    bool create(int showCommand);
    // Keys for the controls: Tab and Shift+Tab go round the chain, Space and Return click.
    bool handleDialogKeys(MSG &message);

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    static LRESULT CALLBACK creditsFrameProcedure(HWND window, UINT message, WPARAM wParam,
                                                  LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void createControls();
    void chainTabOrder();
    void createFonts();
    void drawCreditsPicture();
    void annotateControls();
    void layOut();
    void wakeCredits();
    // How the frame follows the credits' new top: its pixels moved with them and only the strip
    // they uncover painted, or all of it painted afresh.
    enum class Redraw { Moved, Whole };
    void drawCredits(const description::WindowModel::Credits &credits, Redraw redraw);
    void moveCredits(int oldTop, int newTop);
    [[nodiscard]] bool showsFocusCue(HWND frame) const;
    void followWatched(bool watched);
    void onCommand(int id, int code);
    void onActivate(bool active);
    void onDpiChanged(int newDpi, const RECT &suggested);
    HBRUSH onColour(HDC context, HWND control);
    void drawPicture(const DRAWITEMSTRUCT &item) const;
    void paintCreditsFrame(HWND frame) const;
    void paintCredits(HDC context, const RECT &area) const;
    void press(description::Role role);

    [[nodiscard]] HWND controlFor(description::Role role) const
    {
        return controls_.at(static_cast<std::size_t>(role));
    }
    [[nodiscard]] const description::Control *rowFor(HWND control) const;

    HINSTANCE instance_;
    description::WindowModel model_;
    HWND window_ = nullptr;
    std::array<HWND, 10> controls_{};
    HWND focusBeforeDeactivation_ = nullptr;
    int dpi_ = 96;
    using FontMade = std::pair<const description::Font *, HFONT>;
    std::vector<FontMade> controlFonts_;
    Fonts fonts_{instance_};
    CreditsPicture credits_;
    int creditsTop_ = 0; // in the frame's pixels
    AccessibleNames names_;
    bool annotated_ = false;
    // A service that keeps failing is not asked at every question a screen reader puts.
    int annotationTries_ = 3;
    HBITMAP picture_ = nullptr;
};
