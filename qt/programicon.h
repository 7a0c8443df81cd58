#pragma once

#include <QIcon>

// The plimo, at every size the program carries, for its window, its reports and the
// application itself.
QIcon programIcon();
