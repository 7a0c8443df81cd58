// Prints the captions of the window's buttons and of its reports' buttons, name=caption, one
// to a line, for the players' READMEs, which quote them: the READMEs say what the window says.

#include "mainwindow.h"

#include <cstdio>
#include <string_view>

namespace {

void print(std::string_view name, std::string_view caption)
{
    std::printf("%.*s=%.*s\n", static_cast<int>(name.size()), name.data(),
                static_cast<int>(caption.size()), caption.data());
}

} // namespace

int main()
{
    using namespace description;
    for (const Control &row : controls()) {
        if (row.kind == Kind::PushButton)
            print(row.name, row.text);
    }
    print("openGameFolder", openGameFolderCaption);
    print("startAsAdministrator", startAsAdministratorCaption);
    return 0;
}
