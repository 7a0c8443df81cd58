/*
 * Registers fallbacks for one family name, tried in order, then sets the font widgets get by
 * default.
 */
#include "programfonts.h"

#include <QApplication>
#include <QFont>

void installProgramFonts()
{
    QFont::insertSubstitutions(QStringLiteral("Ondine"),
                               {QStringLiteral("Z003"), QStringLiteral("URW Chancery L")});
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(7.5);
    QApplication::setFont(font);
}
