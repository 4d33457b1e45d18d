// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_picture.h"

#include "icon_art.h"
#include "indexed_image.h"

#include <QPainter>

#include <array>

namespace brontolex {

namespace {

// Drawn large and shrunk, so the curves stay round at 32 pixels.
constexpr int icon_size = 32;
static_assert(icon_canvas % icon_size == 0);

// A fixed palette rather than a median cut: at 32 pixels a cut spends entries on
// edge blends and loses the black of the eye.
constexpr std::array<QRgb, 16> icon_palette{
    0xff000000, 0xffffffff, 0xff3c0f58, 0xff5e1f86, 0xff8038b0, 0xffa65ad6, 0xff17591b, 0xff2b8a2a,
    0xff47b63a, 0xff82dc58, 0xffc8f39c, 0xffe8891c, 0xffffcf3f, 0xffc42a3a, 0xff8a8a8a, 0xff2a2a2a,
};

} // namespace

QImage paint_icon(int density)
{
    QImage large(icon_canvas, icon_canvas, QImage::Format_RGB32);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paint_icon_art(painter);
    painter.end();

    const int side = icon_size * density;
    const QImage small = large.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return to_indexed(small, icon_palette, static_cast<int>(icon_palette.size()));
}

} // namespace brontolex
