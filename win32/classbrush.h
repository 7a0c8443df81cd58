#pragma once

#include <windows.h>

// A system colour's index plus one, as a class brush, is no brush the program holds: the system
// paints with the colour as it is at that moment, so a change of scheme is followed.
inline HBRUSH classBrushFor(int systemColour)
{
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(systemColour + 1)); // NOLINT
}
