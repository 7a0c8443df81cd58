#include "mainwindow.h"

#include "sentence.h"
#include "texts.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace description {

namespace {

// Asked for by name; where it is not installed a calligraphic face stands in, Dancing Script
// first: it is upright, as the credit line asks, and open-licensed, so that the Windows program
// can carry it under a name of its own; Z003 is often found only as a slow Type 1 file.
constexpr std::array<std::string_view, 3> creditLineStandIns{"Dancing Script", "Z003",
                                                             "URW Chancery L"};
inline constexpr std::string_view creditLineCarriedAs = PLIMO_CREDIT_LINE_FONT_NAME;
constexpr Font creditLineFont{
    "Ondine", creditLineStandIns, creditLineCarriedAs, 9.75f, 400, 0, false, false, false};

// Arial at 7.5 points: every caption and text fits its control with room to spare. Liberation
// Sans, drawn to the same measures, stands in where Arial is missing.
constexpr std::array<std::string_view, 1> defaultStandIns{"Liberation Sans"};
constexpr Font windowFont{"Arial", defaultStandIns, {}, 7.5f, 400, 1, false, false, false};

std::array<Control, 10> makeControls()
{
    using enum Role;
    using enum Kind;
    using enum SystemColour;
    return {{
        {.role = CreditsFrame,
         .name = "picHolder",
         .kind = PictureBox,
         .rect = {3240, 3000, 2175, 735},
         .tabIndex = 7,
         .background = ButtonFace,
         .accessibleName = "Credits"},
        {.role = Credits,
         .name = "lblMsg",
         .kind = ScrollingLabel,
         .parent = CreditsFrame,
         .rect = {0, 0, 2055, 1815},
         .text = texts::credits(),
         .tabIndex = 8,
         .alignment = Alignment::Centre,
         .background = ButtonFace},
        {.role = AlertButton,
         .name = "Plimoalert",
         .kind = PushButton,
         .rect = {1680, 360, 1455, 615},
         .text = "Alert to desktop when plimo drops",
         .tabIndex = 5,
         .alignment = Alignment::Centre,
         .background = ButtonFace},
        {.role = RestoreAllButton,
         .name = "Restore",
         .kind = PushButton,
         .rect = {1680, 1080, 1455, 615},
         .text = "Restore all",
         .tabIndex = 4,
         .alignment = Alignment::Centre,
         .background = ButtonFace,
         .action = Action::RestoreAll},
        {.role = ExitButton,
         .name = "Btnexit",
         .kind = PushButton,
         .rect = {4200, 2280, 855, 375},
         .text = "Exit",
         .tabIndex = 3,
         .alignment = Alignment::Centre,
         .background = ButtonFace,
         .action = Action::Exit},
        {.role = EnableOnlyPlimoButton,
         .name = "Disablecmd",
         .kind = PushButton,
         .rect = {0, 1080, 1455, 615},
         .text = "Enable only plimo sound",
         .tabIndex = 2,
         .alignment = Alignment::Centre,
         .background = ButtonFace,
         .action = Action::EnableOnlyPlimoSound},
        {.role = DisableAllButton,
         .name = "Enablecmd",
         .kind = PushButton,
         .rect = {0, 360, 1455, 615},
         .text = "Disable all sounds",
         .tabIndex = 1,
         .alignment = Alignment::Centre,
         .background = ButtonFace,
         .action = Action::DisableAllSounds},
        {.role = Instructions,
         .name = "Label2",
         .kind = Label,
         .rect = {0, 2520, 3135, 1215},
         .text = texts::instructions(),
         .tabIndex = 6,
         .background = ButtonFace},
        {.role = Picture,
         .name = "Image1",
         .kind = Image,
         .rect = {3600, 0, 1665, 1890},
         .accessibleName = "Plimo",
         .accessibleDescription =
             "A plimo, the item of the game whose sound this program lets through"},
        {.role = CreditLine,
         .name = "Label1",
         .kind = Label,
         .rect = {3480, 1920, 1815, 255},
         .text = texts::creditLine(),
         .tabIndex = 0,
         .alignment = Alignment::Centre,
         .background = MenuBackground,
         .font = &creditLineFont},
    }};
}

} // namespace

const Font &defaultFont()
{
    return windowFont;
}

const Font &fontOf(const Control &row)
{
    return row.font != nullptr ? *row.font : windowFont;
}

std::span<const Control> controls()
{
    static const std::array<Control, 10> table = makeControls();
    return table;
}

const Control &control(Role role)
{
    for (const Control &one : controls())
        if (one.role == role)
            return one;
    throw std::out_of_range("no control has this role");
}

namespace {

// The controls that pass, by tab index; those with none after them, in the table's order.
template <typename Passes> std::vector<Role> byTabIndex(Passes passes)
{
    std::vector<const Control *> chosen;
    for (const Control &one : controls())
        if (passes(one))
            chosen.push_back(&one);
    std::ranges::stable_sort(chosen, {}, [](const Control *one) {
        return one->tabIndex.value_or(std::numeric_limits<int>::max());
    });
    std::vector<Role> roles;
    roles.reserve(chosen.size());
    for (const Control *one : chosen)
        roles.push_back(one->role);
    return roles;
}

} // namespace

std::vector<Role> tabChain()
{
    return byTabIndex([](const Control &one) { return one.takesFocus() && one.tabIndex; });
}

std::vector<Role> keyboardOrder(std::optional<Role> parent)
{
    return byTabIndex([parent](const Control &one) { return one.parent == parent; });
}

twips::Rect creditsFrameInside(int dpi)
{
    const twips::Rect frame = twips::toPixels(control(Role::CreditsFrame).rect, dpi);
    const int border = creditsFrameBorder * dpi / twips::standardDpi;
    return {border, border, frame.width - 2 * border, frame.height - 2 * border};
}

std::string reportTitle()
{
    // TRANSLATORS: the title of a report's window. %1$s is the program's name and version,
    // which stays first, as in the window's own caption.
    return sentence("%1$s: the switch was not made", {caption});
}

std::optional<switching::Switch> switchOf(Action action)
{
    switch (action) {
    case Action::DisableAllSounds:
        return switching::Switch::DisableAllSounds;
    case Action::EnableOnlyPlimoSound:
        return switching::Switch::EnableOnlyPlimoSound;
    case Action::RestoreAll:
        return switching::Switch::RestoreAll;
    case Action::None:
    case Action::Exit:
        break;
    }
    return std::nullopt;
}

Role buttonOf(switching::Switch which)
{
    for (const Control &row : controls()) {
        if (switchOf(row.action) == which)
            return row.role;
    }
    return Role::RestoreAllButton;
}

} // namespace description
