#pragma once

// What the program sets up around its QApplication, shared with the harnesses that measure it.

// Before the QApplication exists: how the window system is to be used.
void configurePlatform();

// After: the fonts the window's layout was measured with, the application's default font and
// a calligraphic face standing in for the credit line's "Ondine" where that is not installed.
void installProgramFonts();
