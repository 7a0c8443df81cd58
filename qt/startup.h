#pragma once

#include "control.h"

#include <QFont>

// What the program sets up around its QApplication, shared with the harnesses that measure it.

// Before the QApplication exists: how the window system is to be used.
void configurePlatform();

// After: the window's default font from its description, with which its layout was measured.
void installProgramFonts();

// The font a row of the description asks for: its face, or else the first of its stand-ins
// that is installed, whole: set on a widget, no application font replaces any of its
// properties.
QFont fontFor(const description::Font &wanted);

// The same, for the window's own texts, which need no other face to stand in for a letter.
QFont windowFontFor(const description::Font &wanted);
