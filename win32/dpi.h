#pragma once

#include <windows.h>

// The dots per inch a window is drawn at. Windows before 10 know only the system's, so the
// newer calls are looked up rather than linked.
namespace dpi {

int ofSystem();
int ofWindow(HWND window);

// The outer size of a top-level window whose client area is clientWidth x clientHeight.
SIZE windowSizeFor(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi);

} // namespace dpi
