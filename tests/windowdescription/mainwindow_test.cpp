/*
 * Checks the description of the main window: the table of its controls, the order in which the
 * keyboard and a screen reader take them, their places in pixels, and their texts. Expected values
 * are written out here, except for the texts, which are compared with the files they are embedded
 * from. Several tests look a control up by its role through control(), so they lean on the table
 * test, which shows that this lookup leads back to the table's own entry.
 */
#include "mainwindow.h"
#include "texts.h"

#include <doctest/doctest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

using namespace description;

namespace {

constexpr std::initializer_list<int> dpis = {96, 120, 144, 192};

// The comparisons are strict, so two rectangles that merely share an edge do not overlap: where
// one ends at 10 and the next starts at 10, 10 < 10 is false.
bool overlap(const twips::Rect &one, const twips::Rect &other)
{
    return one.left < other.right() && other.left < one.right() && one.top < other.bottom() &&
           other.top < one.bottom();
}

} // namespace

// What screen readers, tools and the end-to-end tests know the controls by; two of the names
// run against their captions.
TEST_CASE("the names the window and its buttons are known by")
{
    CHECK(windowName == "ZedorArava");
    CHECK(control(Role::DisableAllButton).name == "Enablecmd");
    CHECK(control(Role::EnableOnlyPlimoButton).name == "Disablecmd");
}

TEST_CASE("the table: each role and name once, each action on one button, no access keys")
{
    std::set<Role> roles;
    std::set<std::string_view> names;
    std::map<Action, int> actions;
    for (const Control &one : controls()) {
        CAPTURE(one.name);
        CHECK(roles.insert(one.role).second);
        CHECK(names.insert(one.name).second);
        // Compares addresses: control() must hand back the table's own entry, not a copy.
        CHECK(&control(one.role) == &one);
        // Controls without an action are left out of the count, so the comparison after the loop
        // fails on an action that is missing, doubled or not listed there.
        if (one.action != Action::None) {
            CHECK(one.kind == Kind::PushButton);
            ++actions[one.action];
        }
        if (one.kind == Kind::PushButton)
            CHECK(one.text.find('&') == std::string_view::npos);
        if (one.parent)
            CHECK(control(*one.parent).kind == Kind::PictureBox);
    }
    CHECK(actions == std::map<Action, int>{{Action::DisableAllSounds, 1},
                                           {Action::EnableOnlyPlimoSound, 1},
                                           {Action::RestoreAll, 1},
                                           {Action::Exit, 1}});
}

TEST_CASE("the keyboard goes round the buttons and the credits frame")
{
    using enum Role;
    CHECK(tabChain() == std::vector<Role>{DisableAllButton, EnableOnlyPlimoButton, ExitButton,
                                          RestoreAllButton, AlertButton, CreditsFrame});
}

// What a screen reader reads, one level at a time: the labels too, where the keyboard would
// reach them; the picture, which has no place in it, last.
TEST_CASE("the controls in keyboard order, as a screen reader reads them")
{
    using enum Role;
    CHECK(keyboardOrder() == std::vector<Role>{CreditLine, DisableAllButton, EnableOnlyPlimoButton,
                                               ExitButton, RestoreAllButton, AlertButton,
                                               Instructions, CreditsFrame, Picture});
    // Asked for a control, keyboardOrder() gives what lies directly in it, and nothing for one
    // without children, such as Credits.
    CHECK(keyboardOrder(CreditsFrame) == std::vector<Role>{Credits});
    CHECK(keyboardOrder(Credits).empty());
}

TEST_CASE("the layout in pixels")
{
    struct Row
    {
        int dpi;
        twips::Size client;
        twips::Rect picture;
        twips::Rect inside;
        int creditLineFont;
    };
    // Sizes grow with the dpi over 96 and are rounded to whole pixels: a width of 365 comes to
    // 456.25 at 120 dpi, listed as 456, and to 547.5 at 144, listed as 548.
    const std::initializer_list<Row> rows = {
        {96, {365, 252}, {240, 0, 111, 126}, {2, 2, 141, 45}, 13},
        {120, {456, 315}, {300, 0, 139, 158}, {2, 2, 177, 57}, 16},
        {144, {548, 378}, {360, 0, 167, 189}, {3, 3, 212, 68}, 20},
        {192, {730, 504}, {480, 0, 222, 252}, {4, 4, 282, 90}, 26},
    };
    for (const Row &row : rows) {
        CAPTURE(row.dpi);
        CHECK(twips::toPixels(clientSize, row.dpi) == row.client);
        CHECK(twips::toPixels(control(Role::Picture).rect, row.dpi) == row.picture);
        CHECK(creditsFrameInside(row.dpi) == row.inside);
        CHECK(twips::pointsToPixels(control(Role::CreditLine).font->points, row.dpi) ==
              row.creditLineFont);
    }
}

TEST_CASE("at every dpi the window's own controls lie inside it and apart")
{
    for (const int dpi : dpis) {
        CAPTURE(dpi);
        const twips::Size client = twips::toPixels(clientSize, dpi);
        for (const Control &one : controls()) {
            if (one.parent)
                continue;
            CAPTURE(one.name);
            const twips::Rect drawn = twips::toPixels(one.rect, dpi);
            CHECK(drawn.left >= 0);
            CHECK(drawn.right() <= client.width);
            CHECK(drawn.bottom() <= client.height);
            // Addresses tell a control from the others; controls inside another are left out on
            // both sides.
            for (const Control &other : controls())
                if (&other != &one && !other.parent)
                    CHECK_FALSE(overlap(drawn, twips::toPixels(other.rect, dpi)));
        }
        // The four large buttons stay a grid of equal cells.
        const twips::Rect disableAll = twips::toPixels(control(Role::DisableAllButton).rect, dpi);
        for (const Role role :
             {Role::AlertButton, Role::EnableOnlyPlimoButton, Role::RestoreAllButton}) {
            const twips::Rect cell = twips::toPixels(control(role).rect, dpi);
            // One pixel of difference is allowed for rounding, as a size in twips need not come to
            // whole pixels.
            CHECK(std::abs(cell.width - disableAll.width) <= 1);
            CHECK(std::abs(cell.height - disableAll.height) <= 1);
        }
    }
}

TEST_CASE("the texts")
{
    // Embedded byte for byte from the files they are written in.
    const auto file = [](const char *name) {
        // Binary mode keeps line endings as they stand in the file. A file that cannot be opened
        // reads as an empty string.
        std::ifstream in(std::filesystem::path(TEXTS_FOLDER) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    CHECK(texts::instructions() == file("instructions.txt"));
    CHECK(texts::creditLine() == file("creditline.txt"));
    CHECK(texts::credits() == file("credits.txt"));
    // Keeps the comparison with the file from passing because both sides are empty.
    CHECK_FALSE(texts::instructions().empty());
    CHECK(control(Role::Instructions).text == texts::instructions());
    CHECK(control(Role::CreditLine).text == texts::creditLine());

    // Runs of spaces, not line breaks, put each part of the credits on a line of its own.
    const std::regex credits(
        "^ {14}-Credits- {19}\\S[^ ]*( [^ ]+)* \\( mad respect\\) for beta testing"
        " {34}\\S[^ ]*( [^ ]+)* and [^ ]+( [^ ]+)* for the support"
        " {24}and to [^ ]+( [^ ]+)* \\(beta testing\\)"
        " {6}\\.\\.\\. don't forget many more functions to be added soon =\\)$");
    // The pattern must match the whole text, spaces counted: names are words one space apart, so
    // 33 or 35 spaces where 34 are asked for fail. The copy is needed because std::regex_match
    // takes no string_view.
    const std::string text(control(Role::Credits).text);
    CHECK_MESSAGE(std::regex_match(text, credits), text);
    for (const std::string_view one :
         {texts::instructions(), texts::creditLine(), texts::credits()})
        CHECK(one.find_first_of("\r\n") == std::string_view::npos);
}
