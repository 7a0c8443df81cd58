// Prints the window's description for the end-to-end driver, which drives the real window by
// it: the program's name, the caption, the client size, the credits frame's border, for each
// control its name and rectangle in twips, its role, a button's caption and the name a screen
// reader gives it, and the window's controls in the order a screen reader reads them, one to a
// line. A line it could not print ends it with status 1 and says so, for the driver to show.

#include "mainwindow.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

std::string_view roleName(description::Role role)
{
    using description::Role;
    switch (role) {
    case Role::CreditsFrame:
        return "CreditsFrame";
    case Role::Credits:
        return "Credits";
    case Role::AlertButton:
        return "AlertButton";
    case Role::RestoreAllButton:
        return "RestoreAllButton";
    case Role::ExitButton:
        return "ExitButton";
    case Role::EnableOnlyPlimoButton:
        return "EnableOnlyPlimoButton";
    case Role::DisableAllButton:
        return "DisableAllButton";
    case Role::Instructions:
        return "Instructions";
    case Role::Picture:
        return "Picture";
    case Role::CreditLine:
        return "CreditLine";
    }
    return "unknown";
}

// A failed write leaves its mark on the stream, looked at once all is written.
void print(const std::string &line)
{
    std::fputs((line + "\n").c_str(), stdout);
}

} // namespace

int main()
{
    using namespace description;
    print("application " + std::string(applicationName));
    print("caption " + std::string(caption));
    print("client " + std::to_string(clientSize.width) + " " + std::to_string(clientSize.height));
    print("border " + std::to_string(creditsFrameBorder));
    for (const Control &row : controls()) {
        const std::string name(row.name);
        print("control " + name + " " + std::to_string(row.rect.left) + " " +
              std::to_string(row.rect.top) + " " + std::to_string(row.rect.width) + " " +
              std::to_string(row.rect.height));
        print("role " + name + " " + std::string(roleName(row.role)));
        if (row.kind == Kind::PushButton)
            print("button " + name + " " + std::string(row.text));
        print("accessible " + name + " " +
              std::string(row.accessibleName.empty() ? row.text : row.accessibleName));
    }
    for (const Role role : keyboardOrder())
        print("reads " + std::string(control(role).name));
    if (std::fflush(stdout) == EOF || std::ferror(stdout) != 0) {
        const int error = errno;
        std::fprintf(stderr, "window_layout: cannot write the layout: %s\n", std::strerror(error));
        return 1;
    }
    return 0;
}
