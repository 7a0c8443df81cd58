#include "mainwindow.h"

#include "texts.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace description {

namespace {

// Asked for by name; where it is not installed each front-end puts a calligraphic face in
// its place.
constexpr Font creditLineFont{"Ondine", 9.75f, 400, 0, false, false, false};

std::array<Control, 10> makeControls()
{
    using enum Role;
    using enum Kind;
    using enum SystemColour;
    return {{
        {CreditsFrame,
         "picHolder",
         PictureBox,
         {},
         {3240, 3000, 2175, 735},
         {},
         7,
         Alignment::Left,
         ButtonFace,
         nullptr,
         "Credits"},
        {Credits,
         "lblMsg",
         Label,
         CreditsFrame,
         {0, 0, 2055, 1815},
         texts::credits(),
         8,
         Alignment::Centre,
         ButtonFace},
        {AlertButton,
         "Plimoalert",
         PushButton,
         {},
         {1680, 360, 1455, 615},
         "Alert to desktop when plimo drops",
         5,
         Alignment::Centre,
         ButtonFace},
        {RestoreAllButton,
         "Restore",
         PushButton,
         {},
         {1680, 1080, 1455, 615},
         "Restore all",
         4,
         Alignment::Centre,
         ButtonFace},
        {ExitButton,
         "Btnexit",
         PushButton,
         {},
         {4200, 2280, 855, 375},
         "Exit",
         3,
         Alignment::Centre,
         ButtonFace},
        {EnableOnlyPlimoButton,
         "Disablecmd",
         PushButton,
         {},
         {0, 1080, 1455, 615},
         "Enable only plimo sound",
         2,
         Alignment::Centre,
         ButtonFace},
        {DisableAllButton,
         "Enablecmd",
         PushButton,
         {},
         {0, 360, 1455, 615},
         "Disable all sounds",
         1,
         Alignment::Centre,
         ButtonFace},
        {Instructions,
         "Label2",
         Label,
         {},
         {0, 2520, 3135, 1215},
         texts::instructions(),
         6,
         Alignment::Left,
         ButtonFace},
        {Picture,
         "Image1",
         Image,
         {},
         {3600, 0, 1665, 1890},
         {},
         {},
         Alignment::Left,
         {},
         nullptr,
         "Plimo",
         "A plimo, the item of the game whose sound this program lets through"},
        {CreditLine,
         "Label1",
         Label,
         {},
         {3480, 1920, 1815, 255},
         texts::creditLine(),
         0,
         Alignment::Centre,
         MenuBackground,
         &creditLineFont},
    }};
}

} // namespace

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

std::vector<Role> tabChain()
{
    std::vector<const Control *> focusable;
    for (const Control &one : controls())
        if (one.takesFocus() && one.tabIndex)
            focusable.push_back(&one);
    std::ranges::sort(focusable, {}, [](const Control *one) { return *one->tabIndex; });
    std::vector<Role> chain;
    chain.reserve(focusable.size());
    for (const Control *one : focusable)
        chain.push_back(one->role);
    return chain;
}

twips::Rect creditsFrameInside(int dpi)
{
    const twips::Rect frame = twips::toPixels(control(Role::CreditsFrame).rect, dpi);
    const int border = creditsFrameBorder * dpi / twips::standardDpi;
    return {border, border, frame.width - 2 * border, frame.height - 2 * border};
}

} // namespace description
