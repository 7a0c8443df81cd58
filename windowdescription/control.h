#pragma once

#include "twips.h"

#include <optional>
#include <span>
#include <string_view>

namespace description {

// What each control is for; the names the window is known by run against the captions of
// two of the buttons, these do not.
enum class Role {
    CreditsFrame,
    Credits,
    AlertButton,
    RestoreAllButton,
    ExitButton,
    EnableOnlyPlimoButton,
    DisableAllButton,
    Instructions,
    Picture,
    CreditLine,
};

enum class Kind {
    PictureBox,     // a container with a sunken border that clips its children
    Label,          // wraps at word boundaries, paints its own background
    ScrollingLabel, // a label that the credits schedule moves within its parent
    PushButton,     // its caption wraps onto several centred lines
    Image,          // a bitmap at its natural size
};

// What pressing a control does.
enum class Action { None, DisableAllSounds, EnableOnlyPlimoSound, RestoreAll, Exit };

enum class Alignment { Left, Centre };

// Indexes into the window system's table of user-interface colours, so that the window
// follows the user's colour scheme.
enum class SystemColour {
    MenuBackground = 4,
    ButtonFace = 15,
    ButtonShadow = 16,
};

struct Font
{
    std::string_view face;
    // Taken in this order where the face is not installed.
    std::span<const std::string_view> standIns;
    // Where none of them is installed either: the name of the copy of the first stand-in that
    // the Windows program carries, cut down to the glyphs of its text; empty where it carries
    // none.
    std::string_view carriedAs;
    float points;
    int weight;
    int charset;
    bool italic;
    bool underline;
    bool strikeOut;
};

struct Control
{
    Role role;
    std::string_view name;
    Kind kind;
    std::optional<Role> parent = {}; // none: the window itself
    twips::Rect rect;                // in the parent's client area
    std::string_view text = {};      // a caption, a label's text, or nothing
    std::optional<int> tabIndex = {};
    Alignment alignment = Alignment::Left;
    std::optional<SystemColour> background = {}; // none: the picture covers the control
    const Font *font = nullptr;                  // none: the window's default font
    std::string_view accessibleName = {};        // where the text does not name it
    std::string_view accessibleDescription = {};
    Action action = Action::None;

    [[nodiscard]] bool takesFocus() const
    {
        return kind == Kind::PushButton || kind == Kind::PictureBox;
    }
};

} // namespace description
