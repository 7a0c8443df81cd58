#pragma once

#include <windows.h>

// Functions of the system's DLLs looked up when first called for: a DLL the program needs
// only after a click (the shell, COM) then costs nothing at start-up, and a function that an
// older Windows lacks is nullptr rather than a program that does not start.
namespace systemlibrary {

// From here on every DLL loaded into the process, by the program or by the system's own
// DLLs on its behalf, comes from the system folder: a game folder is full of DLLs named like
// system ones (a mod loader's version.dll, a patch's dinput8.dll), and one of them would run
// inside the program, with an administrator's rights in the elevated copy. The executable
// imports only DLLs that Windows always takes from its own folder, so nothing is loaded
// before this runs; it is the first thing the program does. False where the system cannot
// restrict the search (Windows 7 without its 2011 loader update).
bool searchSystemFolderOnly();

// Some loaders (wine's) resolve a system DLL's delayed imports by the old search order, beside
// the program first, whatever the program asked for: the DLLs that the window's system code
// delays are loaded from the system folder before it can ask for them, and are found loaded.
// (The input methods' COM, which wine's input methods delay, is never needed: see
// disableInputMethods.)
void loadDelayedBySystem();

// The common controls, from the system's side-by-side store, with their classes registered;
// where there are none, the buttons keep the old look. They must come after
// searchSystemFolderOnly, as they load other DLLs of their own.
void loadCommonControls();

// The window takes no typed text, so no input method serves it: no input method window is made
// for its windows, and nothing the input methods load (COM, which wine's load by the old search
// order, beside the program first) is loaded at all. For every thread of the program.
void disableInputMethods();

// The DLL from the system folder alone, never one beside the program; loaded once.
HMODULE load(const wchar_t *name);

template <typename Function> Function function(const wchar_t *library, const char *name)
{
    HMODULE module = load(library);
    if (module == nullptr)
        return nullptr;
    // GetProcAddress hands every function back under one type; it is cast to its own.
    return reinterpret_cast<Function>(                           // NOLINT(*-reinterpret-cast)
        reinterpret_cast<void *>(GetProcAddress(module, name))); // NOLINT(*-reinterpret-cast)
}

} // namespace systemlibrary
