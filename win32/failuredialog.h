#pragma once

#include "dialogtext.h"
#include "failurereport.h"

#include <windows.h>

#include <string>

// The report of a switch that could not be made, as a task dialog: what the player should
// know and do first, the technical details last, in the footer, OK as the default button
// (Return and Escape dismiss it), and a button that opens the game folder and changes nothing.
// Where only an administrator may change the folder, another starts the program elevated.
class FailureDialog
{
public:
    enum class Closed { Dismissed, StartedElevated };
    static Closed show(HWND owner, const description::FailureReport &report);

private:
    struct Shown
    {
        std::wstring folder;
        std::wstring content;
        DialogText text;
        bool startedElevated = false;
    };
    static HRESULT CALLBACK notified(HWND dialog, UINT notification, WPARAM wParam, LPARAM lParam,
                                     LONG_PTR data);
    static void openFolder(HWND dialog, const std::wstring &folder);
    static bool startElevated(HWND dialog);
};
