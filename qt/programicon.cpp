#include "programicon.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

QIcon programIcon()
{
    QIcon icon;
    // Each image at its own size: left to find that out itself, QIcon takes some sizes for
    // others.
    for (const QFileInfo &image : QDir(QStringLiteral(":/icon")).entryInfoList(QDir::Files))
        icon.addFile(image.filePath(), QImageReader(image.filePath()).size());
    return icon;
}
