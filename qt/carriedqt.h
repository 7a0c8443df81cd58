#pragma once

#include <optional>
#include <string>

// The Linux download carries its Qt in a folder beside the program. Before the QApplication
// exists: where that folder is missing, the line to say; otherwise Qt is made to take its
// plugins from that folder alone, whatever QT_PLUGIN_PATH and QT_QPA_PLATFORM_PLUGIN_PATH name,
// since a plugin of another Qt build loaded beside the carried libraries mixes two Qts.
std::optional<std::string> useCarriedQt();
