/*
 * Builds the program's own window for any mode that is not an anchor, otherwise a plain widget.
 */
#include "benchwindow.h"

#include "startup.h"
#include "zedorarava.h"

#include <QLabel>

std::unique_ptr<QWidget> makeBenchWindow(const QString &mode)
{
    if (!isAnchor(mode)) {
        installProgramFonts();
        return std::make_unique<ZedorArava>();
    }
    auto window = std::make_unique<QWidget>();
    // The program's 5475 by 3780 twips, at 15 to a pixel.
    window->resize(365, 252);
    if (mode == u"label")
        (new QLabel(QStringLiteral("Plimo Sound"), window.get()))->move(10, 10);
    return window;
}
