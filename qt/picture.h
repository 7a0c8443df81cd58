#pragma once

#include <QPixmap>

// The window's picture, the 24-bit bitmap the program carries, read by hand: Qt's image readers
// would load every image format plugin on the system, and their libraries, to find its reader.
QPixmap windowPicture();
