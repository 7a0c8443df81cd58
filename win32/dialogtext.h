#pragma once

#include <windows.h>

#include <string>

// The texts of a task dialog made of the system's own controls, as wine makes it, shown whole
// and in glyphs: wine sizes each text control and button to its text as measured, and draws
// the text a few pixels wider than that, cutting the end of its widest line; and where the
// message font has no glyphs for the language's script (Japanese, Chinese) it shows boxes,
// where Windows would take the glyphs from the fonts linked to it. Windows' own task dialog has
// no such controls, and is left as it is.
class DialogText
{
public:
    DialogText() = default;
    ~DialogText();

    DialogText(const DialogText &) = delete;
    DialogText &operator=(const DialogText &) = delete;
    DialogText(DialogText &&) = delete;
    DialogText &operator=(DialogText &&) = delete;

    // Once the dialog is made, with the text of its content. Where the content's font lacks
    // glyphs of it, every text takes the first installed face that has them all, and the
    // dialog lays itself out again; then each text control and button is widened to its text
    // as drawn.
    void fit(HWND dialog, const std::wstring &content);

private:
    HFONT font_ = nullptr;
};
