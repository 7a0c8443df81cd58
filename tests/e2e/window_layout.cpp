// Prints the window's description for the end-to-end driver, which drives the real window by
// it: the caption, the client size, the credits frame's border, and each control's name and
// rectangle in twips, one to a line.

#include "mainwindow.h"

#include <cstdio>
#include <string>

int main()
{
    using namespace description;
    std::printf("caption %.*s\n", static_cast<int>(caption.size()), caption.data());
    std::printf("client %d %d\n", clientSize.width, clientSize.height);
    std::printf("border %d\n", creditsFrameBorder);
    for (const Control &row : controls()) {
        const std::string name(row.name);
        std::printf("control %s %d %d %d %d\n", name.c_str(), row.rect.left, row.rect.top,
                    row.rect.width, row.rect.height);
    }
    return 0;
}
