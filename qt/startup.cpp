#include "startup.h"

#include "mainwindow.h"
#include "qtstring.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <optional>

void configurePlatform()
{
    // On X11 the only steady repaint is the moving credits, a 141 x 45 strip 67 times a
    // second. Through shared memory every such flush waits for the X server's completion
    // event; sending the few kilobytes over the socket costs the program far less.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

namespace {

QStringList familiesOf(const description::Font &wanted)
{
    QStringList families{qtString(wanted.face)};
    for (const std::string_view standIn : wanted.standIns)
        families << qtString(standIn);
    return families;
}

// The first of the font's face and stand-ins that the system has, or nothing.
std::optional<QString> firstInstalled(const description::Font &wanted, const QStringList &installed)
{
    const QStringList families = familiesOf(wanted);
    const auto first = std::ranges::find_if(families, [&installed](const QString &family) {
        return installed.contains(family, Qt::CaseInsensitive);
    });
    return first != families.end() ? std::make_optional(*first) : std::nullopt;
}

} // namespace

QFont fontFor(const description::Font &wanted)
{
    // Only the first that is installed: for a family it lacks, Qt has fontconfig sort every
    // installed face, which costs the window's start more than the rest of its fonts. Where
    // none is, fontconfig still picks the closest face, as it would for the whole list.
    const std::optional<QString> installed = firstInstalled(wanted, QFontDatabase::families());
    // Made from nothing: QFont() would be a copy of the application's font.
    QFont font(installed ? QStringList{*installed} : familiesOf(wanted));
    font.setPointSizeF(wanted.points);
    font.setWeight(static_cast<QFont::Weight>(wanted.weight));
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeOut);
    // Every property its own, none left to be filled in from the application's font, which a
    // desktop's platform theme may replace after the window is made (qt6ct does).
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QFont windowFontFor(const description::Font &wanted)
{
    QFont font = fontFor(wanted);
    // The window's texts are its own, in Latin letters every face has: no other face need
    // stand in for a letter, and none is looked for, which spares fontconfig a sort of every
    // installed face for each of the window's fonts.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void installProgramFonts()
{
#ifdef PLIMO_CARRIED_FONTS_FOLDER
    // The faces the window is measured with, carried for a system that lacks one of them.
    // Where it has them all they are not added: each face added is read whole, and has every
    // letter it holds listed, at every start.
    const QStringList installed = QFontDatabase::families();
    const bool allInstalled =
        std::ranges::all_of(description::controls(), [&installed](const auto &row) {
            return firstInstalled(description::fontOf(row), installed).has_value();
        });
    const QDir carried(QCoreApplication::applicationDirPath() +
                       QStringLiteral("/" PLIMO_CARRIED_FONTS_FOLDER));
    if (!allInstalled)
        for (const QString &file : carried.entryList(QDir::Files, QDir::Name))
            QFontDatabase::addApplicationFont(carried.filePath(file));
#endif
    QApplication::setFont(fontFor(description::defaultFont()));
}
