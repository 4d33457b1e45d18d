#pragma once

#include <QImage>
#include <QString>

// The pictures drawn a second time at twice the size, for screens with two
// device pixels to the logical pixel.

namespace brontolex::test {

// Where the generators put the twice-as-large drawing of a picture.
inline QString double_size_name(const QString &name)
{
    return QString(name).replace(QStringLiteral(".bmp"), QStringLiteral("@2x.bmp"));
}

// Share of the 2 x 2 blocks that are not one flat colour: near nought for a
// 1x picture blown up, well above it for one drawn at twice the size.
inline double fine_detail(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    qint64 blocks = 0;
    qint64 detailed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            ++blocks;
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner
                || image.pixel(x + 1, y + 1) != corner)
                ++detailed;
        }
    }
    return blocks == 0 ? 0 : double(detailed) / double(blocks);
}

} // namespace brontolex::test
