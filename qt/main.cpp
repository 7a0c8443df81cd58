#include "startup.h"
#include "zedorarava.h"

#include <QApplication>

#ifdef PLIMO_WATCH_DESTROYED_WINDOWS
#include "destroyedwindowwatch.h"
#endif

int main(int argc, char *argv[])
{
    configurePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(PLIMO_PRODUCT_NAME));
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
