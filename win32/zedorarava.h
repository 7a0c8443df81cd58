#pragma once

#include "control.h"
#include "creditsframe.h"
#include "switches.h"
#include "windowcontrols.h"
#include "windowmodel.h"

#include <windows.h>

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
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void onCreate();
    void createFonts();
    void layOut();
    void wakeCredits();
    void followWatched(bool watched);
    void drawCredits(const description::WindowModel::Credits &credits, CreditsFrame::Redraw redraw);
    void onCommand(int id, int code);
    void onActivate(bool active);
    void onSysColourChange(WPARAM wParam, LPARAM lParam);
    void onDpiChanged(int newDpi, const RECT &suggested);
    HBRUSH onColour(HDC context, HWND control);
    void press(description::Role role);

    HINSTANCE instance_;
    description::WindowModel model_;
    HWND window_ = nullptr;
    HWND focusBeforeDeactivation_ = nullptr;
    int dpi_ = 96;
    WindowControls controls_{instance_};
    CreditsFrame creditsFrame_{[this] { controls_.annotate(); }};
};
