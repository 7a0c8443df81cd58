#include "mainwindow.h"
#include "qtstring.h"
#include "startup.h"
#include "zedorarava.h"

#include <QApplication>

#include <cstdio>

#ifdef PLIMO_WATCH_DESTROYED_WINDOWS
#include "destroyedwindowwatch.h"
#endif
#ifdef PLIMO_CHECK_DISPLAY
#include "displaycheck.h"
#endif
#ifdef PLIMO_CARRY_QT
#include "carriedqt.h"
#endif

int main(int argc, char *argv[])
{
#ifdef PLIMO_CARRY_QT
    if (const std::optional<std::string> missing = useCarriedQt()) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
#endif
#ifdef PLIMO_CHECK_DISPLAY
    if (const std::optional<std::string> unopenable =
            unopenableDisplay({argv, static_cast<std::size_t>(argc)})) {
        std::fprintf(stderr, "%s\n", unopenable->c_str());
        return 1;
    }
    auto platformStart = std::make_optional<PlatformStartGuard>();
#endif
    configurePlatform();
    QApplication app(argc, argv);
#ifdef PLIMO_CHECK_DISPLAY
    platformStart.reset();
#endif
    QApplication::setApplicationName(qtString(description::applicationName));
    QApplication::setApplicationVersion(QStringLiteral(PLIMO_PRODUCT_VERSION));
    installProgramFonts();
#ifdef PLIMO_WATCH_DESTROYED_WINDOWS
    DestroyedWindowWatch destroyedWindowWatch;
    app.installNativeEventFilter(&destroyedWindowWatch);
#endif

    ZedorArava window;
    window.show();
    return QApplication::exec();
}
