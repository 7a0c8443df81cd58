#include "startup.h"
#include "zedorarava.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    configurePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(PLIMO_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(PLIMO_PRODUCT_VERSION));
    installProgramFonts();

    ZedorArava window;
    window.show();
    return QApplication::exec();
}
