#pragma once

#include "soundfolders.h"

#include <QString>

// What the player reads when a switch could not be made: which folder could not be renamed
// to which, the system's reason and error number, and what state the folders are left in.
QString failureReport(const switching::SwitchResult &result);
