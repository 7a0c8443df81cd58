#pragma once

// The fonts the window's layout was measured with: the application's default font, and a
// calligraphic face standing in for the credit line's "Ondine" where that is not installed.
void installProgramFonts();
