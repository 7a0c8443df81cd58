#include "programicon.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include <cmath>

QIcon programIcon()
{
    QIcon icon;
    // Each size is a square of raw RGBA pixels, its side told by its length: Qt's image
    // readers would load every image format plugin on the system to find one for them.
    for (const QString &name : QDir(QStringLiteral(":/icon")).entryList(QDir::Files)) {
        QFile file(QStringLiteral(":/icon/") + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray pixels = file.readAll();
        const auto side = static_cast<int>(std::lround(std::sqrt(pixels.size() / 4.0)));
        if (side <= 0 || qsizetype(side) * side * 4 != pixels.size())
            continue;
        const void *data = pixels.constData();
        const QImage image(static_cast<const uchar *>(data), side, side, side * 4,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
