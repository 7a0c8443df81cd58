#pragma once

// Resources linked into the executable, shared by plimosound.rc and the code; the resource
// compiler reads only macros.
// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#define IDB_PLIMO 101
#define IDR_CREDIT_LINE_FONT 102
#define IDI_PLIMO 103
// NOLINTEND(cppcoreguidelines-macro-usage)
