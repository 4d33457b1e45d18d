// SPDX-License-Identifier: GPL-3.0-or-later
#include "background_picture.h"

#include "design_layout.h"
#include "indexed_image.h"
#include "textures.h"
#include "wood_frame.h"
#include "world_map.h"

#include <QPainter>

namespace brontolex {

using namespace design;

namespace {

// Uniting with an empty QRect gives the other rectangle, so the first row starts the bounds.
QRect bounds_of_rows()
{
    QRect bounds;
    for (const QRect &row : fact_rows)
        bounds = bounds.united(row);
    return bounds;
}

void fill_flat(QImage &image, const QRect &area, QRgb colour)
{
    QPainter painter(&image);
    painter.fillRect(area, QColor(colour));
}

// One frame around all the rows, with bars across it between neighbouring rows.
void paint_fact_frame(QImage &image)
{
    const QRect rows = bounds_of_rows();
    // Each wooden piece gets its own fixed seed, so the picture comes out the same on every run.
    paint_wood_frame(image, fact_frame, rows, 0x0fac7u);
    // i + 1 < size avoids an unsigned wrap; a bar fills the gap between rows, for example rows
    // 207–226 and 237–255 give a bar from 227 to 236.
    for (std::size_t i = 0; i + 1 < fact_rows.size(); ++i) {
        const QRect bar(QPoint(rows.left(), fact_rows[i].bottom() + 1),
                        QPoint(rows.right(), fact_rows[i + 1].top() - 1));
        paint_wood_bar(image, bar, 0xba5u + static_cast<std::uint32_t>(i));
    }
    for (std::size_t i = 0; i < fact_rows.size(); ++i) {
        // The first lettered_rows rows get a leafy panel; the rest are filled flat black.
        if (i < lettered_rows)
            paint_leafy_panel(image, fact_rows[i], 0x1eafu + static_cast<std::uint32_t>(i));
        else
            fill_flat(image, fact_rows[i], fact_black);
    }
}

} // namespace

QImage paint_background(const WorldMap &map, int density)
{
    // The buffer is density times the size, and the pixel ratio lets the painting keep logical
    // coordinates.
    QImage image(background_size * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    // Painting order matters: grass under everything, each frame before its panel, then the map,
    // and the fact frame last.
    paint_grass(image, QRect(QPoint(0, 0), background_size), 0x6a55u);

    paint_wood_frame(image, picture_frame, picture_panel, 0x91c7u);
    fill_flat(image, picture_panel, panel_green);
    paint_wood_frame(image, description_frame, description_panel, 0xde5cu);
    fill_flat(image, description_panel, panel_green);
    paint_wood_frame(image, map_frame, map_area, 0x3a9u);
    map.paint(image);
    paint_fact_frame(image);

    // The key colours keep their exact values in the 256-colour palette.
    return to_indexed(image, background_key_colours, 256);
}

} // namespace brontolex
