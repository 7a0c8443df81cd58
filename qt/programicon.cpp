#include "programicon.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>

QIcon programIcon()
{
    QIcon icon;
    // Each size is a square of raw RGBA pixels, plimo-SIDE.rgba: Qt's image readers would load
    // every image format plugin on the system to find one for them.
    for (const QString &name : QDir(QStringLiteral(":/icon")).entryList(QDir::Files)) {
        const int side = name.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt();
        const qsizetype stride = qsizetype(side) * 4;
        QFile file(QStringLiteral(":/icon/") + name);
        if (side <= 0 || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray pixels = file.readAll();
        if (pixels.size() != stride * side)
            continue;
        const void *data = pixels.constData();
        const QImage image(static_cast<const uchar *>(data), side, side, stride,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
