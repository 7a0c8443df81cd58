#include "picture.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QImage>

#include <cstdlib>

namespace {

// A little-endian field of the bitmap's headers.
quint32 field(const QByteArray &bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int byte = size - 1; byte >= 0; --byte)
        value = value << 8U | static_cast<uchar>(bytes.at(at + byte));
    return value;
}

} // namespace

QPixmap windowPicture()
{
    QFile file(QStringLiteral(":/plimo.bmp"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    constexpr qsizetype headers = 54; // the file's header and the BITMAPINFOHEADER
    if (bytes.size() < headers || !bytes.startsWith("BM"))
        return {};
    const qsizetype pixels = field(bytes, 10, 4);
    const auto width = static_cast<qint32>(field(bytes, 18, 4));
    const auto height = static_cast<qint32>(field(bytes, 22, 4));
    const quint32 bitsPerPixel = field(bytes, 28, 2);
    const quint32 compression = field(bytes, 30, 4);
    // Each row is padded to whole 32-bit words; rows run bottom up unless the height is negative.
    const qsizetype stride = (qsizetype(width) * 3 + 3) / 4 * 4;
    const int rows = std::abs(height);
    if (bitsPerPixel != 24 || compression != 0 || width <= 0 || rows == 0 ||
        pixels + stride * rows > bytes.size())
        return {};
    const void *data = QByteArrayView(bytes).sliced(pixels).data();
    const QImage stored(static_cast<const uchar *>(data), width, rows, stride,
                        QImage::Format_BGR888);
    return QPixmap::fromImage(height > 0 ? stored.mirrored() : stored.copy());
}
