#include "mainwindow.h"
#include "programicon.h"
#include "qtstring.h"
#include "startup.h"
#include "zedorarava.h"

#include <QApplication>

#ifdef PLIMO_WATCH_DESTROYED_WINDOWS
#include "destroyedwindowwatch.h"
#endif
#ifdef PLIMO_CHECK_X11_DISPLAY
#include "displaycheck.h"

#include <cstdio>
#endif

int main(int argc, char *argv[])
{
#ifdef PLIMO_CHECK_X11_DISPLAY
    if (const std::optional<std::string> unopenable =
            unopenableDisplay({argv, static_cast<std::size_t>(argc)})) {
        std::fprintf(stderr, "%s\n", unopenable->c_str());
        return 1;
    }
#endif
    configurePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(qtString(description::applicationName));
    QApplication::setApplicationVersion(QStringLiteral(PLIMO_PRODUCT_VERSION));
    QApplication::setWindowIcon(programIcon());
    installProgramFonts();
#ifdef PLIMO_WATCH_DESTROYED_WINDOWS
    DestroyedWindowWatch destroyedWindowWatch;
    app.installNativeEventFilter(&destroyedWindowWatch);
#endif

    ZedorArava window;
    window.show();
    return QApplication::exec();
}
