#pragma once

#include <windows.h>

// COM on the window's thread, a single-threaded apartment as the shell and the accessibility
// service want it: started the first time one of them is needed, ended with the program.
namespace com {

bool ready();
void end();
HRESULT createInstance(REFCLSID type, REFIID wanted, void **made);

} // namespace com
