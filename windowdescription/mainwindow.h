#pragma once

#include "control.h"
#include "switches.h"
#include "translation.h"
#include "twips.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The program's one window, described once for every toolkit.
namespace description {

inline constexpr std::string_view windowName = "ZedorArava";
// What a desktop and its screen readers call the program.
inline constexpr std::string_view applicationName = PLIMO_APPLICATION_NAME;
// The caption, like every name and version the program shows, comes from the build.
inline constexpr std::string_view caption = PLIMO_CAPTION;
inline constexpr twips::Size clientSize{5475, 3780};
inline constexpr SystemColour windowBackground = SystemColour::ButtonShadow;

// The credits frame's sunken border, in pixels on each side; the credits move inside it.
inline constexpr int creditsFrameBorder = 2;

// A failure report's title, in the report's language: the caption, and what the report is.
std::string reportTitle();
// A failure report's own buttons, in English; a report shows them translated.
// The button of a failure report that shows the game folder.
// TRANSLATORS: a button of the report.
inline constexpr std::string_view openGameFolderCaption = translatable("Open game folder");
// The button of a report on a folder that only an administrator may change: it starts this
// program again, elevated, and this copy ends.
inline constexpr std::string_view startAsAdministratorCaption =
    // TRANSLATORS: a button of the report, on Windows only.
    translatable("Start as administrator");

inline constexpr std::string_view timerName = "tmrScroll";
inline constexpr int scrollInterval = 10; // milliseconds from one tick of the credits to the next

// Every control, in the order the window creates them.
std::span<const Control> controls();
const Control &control(Role role);

// The switch a control's action makes, if it makes one, and the button that makes a switch:
// both read off the control table.
std::optional<switching::Switch> switchOf(Action action);
Role buttonOf(switching::Switch which);

// The window's font, which every control has that names none of its own.
const Font &defaultFont();
const Font &fontOf(const Control &row);

// The controls that take the focus, in keyboard order; Tab after the last goes to the first.
std::vector<Role> tabChain();
// Every control that lies directly in parent (none: the window itself), in keyboard order,
// labels included: the order a screen reader reads them in. Those with no tab index follow,
// in the table's order.
std::vector<Role> keyboardOrder(std::optional<Role> parent = {});

// The area inside the credits frame's border, in the frame's pixels at the given dpi.
twips::Rect creditsFrameInside(int dpi = twips::standardDpi);

} // namespace description
