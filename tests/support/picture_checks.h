// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/double_size.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

// What the picture suites check of every generated picture: that it is
// painted rather than flat, and that its twice-the-size drawing for screens
// with two device pixels to the logical pixel is there and really drawn.

namespace brontolex::test {

// Where the generators put the twice-as-large drawing of a picture.
using brontolex::double_size_name;

// The whole of a file; empty when it cannot be read.
inline QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What keeps the program from reading a generated picture file: it hands
// these files to a BMP reader that takes 8-bit palette or 24-bit pixels.
// Empty when nothing does; `picture` then holds what Qt's reader made of it.
inline QString program_bmp_fault(const QByteArray &bytes, QImage &picture)
{
    if (bytes.size() < 30 || !bytes.startsWith("BM"))
        return QStringLiteral("not a BMP file");
    const int bits_per_pixel = static_cast<unsigned char>(bytes.at(28));
    if (bits_per_pixel != 24 && bits_per_pixel != 8)
        return QStringLiteral("%1 bits per pixel").arg(bits_per_pixel);
    if (!picture.loadFromData(bytes, "BMP"))
        return QStringLiteral("Qt's BMP reader cannot read it");
    return {};
}

// Which of these pictures, or of their @2x partners, two runs of a generator
// did not write alike: the first one missing or empty in the first run, or
// not the same bytes in the second. Empty when every one is the same.
inline QString change_between_runs(const QDir &first, const QDir &second, const QStringList &pictures)
{
    for (const QString &picture : pictures) {
        for (const QString &name : {picture, double_size_name(picture)}) {
            const QByteArray bytes = file_bytes(first.filePath(name));
            if (bytes.isEmpty())
                return name + QStringLiteral(" is missing or empty");
            if (bytes != file_bytes(second.filePath(name)))
                return name + QStringLiteral(" changed between runs");
        }
    }
    return {};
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

// How many colours the picture shows on a grid of every step-th pixel: a
// painted scene has hundreds, a blank or placeholder picture a handful.
inline qsizetype distinct_colours(const QImage &picture, int step)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += step)
        for (int x = 0; x < picture.width(); x += step)
            colours.insert(picture.pixel(x, y));
    return colours.size();
}

// What is wrong with the @2x partner of `name` in `folder`, whose 1x picture
// measures size_1x; empty when it is there at exactly twice the size and
// finer than a blown-up copy.
inline QString double_size_fault(const QDir &folder, const QString &name, QSize size_1x)
{
    const QString fine_name = double_size_name(name);
    QImage fine;
    if (!fine.load(folder.filePath(fine_name), "BMP"))
        return fine_name + QStringLiteral(" is missing or no BMP");
    if (fine.size() != size_1x * 2)
        return QStringLiteral("%1 measures %2 x %3, not twice %4 x %5")
            .arg(fine_name)
            .arg(fine.width())
            .arg(fine.height())
            .arg(size_1x.width())
            .arg(size_1x.height());
    const double detail = fine_detail(fine);
    if (detail <= 0.1)
        return QStringLiteral("%1: only %2 of its 2 x 2 blocks show detail").arg(fine_name).arg(detail);
    return {};
}

} // namespace brontolex::test
