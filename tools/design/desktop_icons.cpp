// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_icons.h"

#include "icon_art.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace brontolex {

namespace {

// Painted at four times the size and shrunk: at 16 and 32 pixels the outline
// is under a pixel wide, and the shrink blends it as the window icon's does.
constexpr int oversample = 4;

// The corners as a fraction of the side: round enough to sit among other
// launcher icons, small enough to keep the spikes and the neck whole.
constexpr qreal corner = 0.12;

} // namespace

QImage paint_desktop_icon(int size)
{
    const int large_size = size * oversample;
    QImage large(large_size, large_size, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath square;
    square.addRoundedRect(QRectF(0, 0, large_size, large_size), large_size * corner, large_size * corner);
    painter.setClipPath(square);
    painter.scale(qreal(large_size) / icon_canvas, qreal(large_size) / icon_canvas);
    paint_icon_art(painter);
    painter.end();

    return large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

bool write_desktop_icons(const QString &folder, const QString &name, std::span<const int> sizes)
{
    for (const int size : sizes) {
        const QString sub_folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QString path = QDir(folder).filePath(QStringLiteral("%1/%2.png").arg(sub_folder, name));
        if (!QDir(folder).mkpath(sub_folder) || !paint_desktop_icon(size).save(path, "PNG")) {
            std::fprintf(stderr, "make_desktop_icons: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace brontolex
