#include "startup.h"

#include <QApplication>
#include <QFont>

void configurePlatform()
{
    // On X11 the only steady repaint is the moving credits, a 141 x 45 strip 67 times a
    // second. Through shared memory every such flush waits for the X server's completion
    // event; sending the few kilobytes over the socket costs the program far less.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

void installProgramFonts()
{
    // Dancing Script is upright, as the credit line asks, and opens much faster than the
    // Type 1 file that Z003 is often found as.
    QFont::insertSubstitutions(QStringLiteral("Ondine"),
                               {QStringLiteral("Dancing Script"), QStringLiteral("Z003"),
                                QStringLiteral("URW Chancery L")});
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(7.5);
    QApplication::setFont(font);
}
