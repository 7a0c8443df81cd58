#pragma once

#include "failurereport.h"

#include <windows.h>

// The report of a switch that could not be made, as a task dialog: what the player should
// know and do first, the technical details last, in the footer, OK as the default button
// (Return and Escape dismiss it), and a button that opens the game folder and changes nothing.
class FailureDialog
{
public:
    static void show(HWND owner, const description::FailureReport &report);

private:
    static HRESULT CALLBACK notified(HWND dialog, UINT notification, WPARAM wParam, LPARAM lParam,
                                     LONG_PTR data);
};
