#pragma once

#include <windows.h>

// Functions of the system's DLLs looked up when first called for: a DLL the program needs
// only after a click (the shell, COM) then costs nothing at start-up, and a function that an
// older Windows lacks is nullptr rather than a program that does not start.
namespace systemlibrary {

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
