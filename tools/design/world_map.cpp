// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_map.h"

#include "design_layout.h"
#include "fine_pixels.h"

#include "catalogue/coastline.h"
#include "catalogue/map_projection.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace brontolex {

using namespace design;

bool WorldMap::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the coastline %1: %2").arg(path, file.errorString());
        return false;
    }
    const std::optional<std::vector<CoastlineRing>> coastline = read_coastline(file.readAll(), path, error);
    if (!coastline)
        return false;
    rings_.clear();
    for (const CoastlineRing &ring : *coastline)
        rings_.push_back(QPolygonF(QList<QPointF>(ring.begin(), ring.end())));
    return true;
}

QPointF WorldMap::project(double longitude, double latitude)
{
    return map_point(longitude, latitude);
}

void WorldMap::paint(QImage &image) const
{
    QPainterPath land;
    land.setFillRule(Qt::OddEvenFill); // rings inside rings are lakes
    QPolygonF greenland;
    const QPointF greenland_inland = project(-42, 72);
    for (const QPolygonF &ring : rings_) {
        QPolygonF projected;
        for (const QPointF &place : ring)
            projected.append(project(place.x(), place.y()));
        projected.append(projected.first());
        land.addPolygon(projected);
        if (projected.containsPoint(greenland_inland, Qt::OddEvenFill))
            greenland = projected;
    }

    // The 1x map draws one-pixel hairlines; a finer picture keeps them one
    // 1x pixel wide, or its coasts and grid would look half as strong.
    const bool fine = density_of(image) > 1;
    const auto line_pen = [fine](QRgb colour) { return fine ? QPen(QColor(colour), 1.0) : QPen(QColor(colour), 0); };

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(map_area);
    painter.fillRect(map_area, QColor(sea_blue));

    // Grid lines every 16 pixels from the map's corner, under the land as on
    // an old school atlas.
    if (fine) {
        // Whole 1x pixels, exactly where the 1x picture has them.
        for (int x = map_area.left(); x <= map_area.right(); x += grid_step)
            painter.fillRect(QRect(x, map_area.top(), 1, map_area.height()), QColor(grid_cyan));
        for (int y = map_area.top(); y <= map_area.bottom(); y += grid_step)
            painter.fillRect(QRect(map_area.left(), y, map_area.width(), 1), QColor(grid_cyan));
    } else {
        painter.setPen(line_pen(grid_cyan));
        for (int x = map_area.left(); x <= map_area.right(); x += grid_step)
            painter.drawLine(x, map_area.top(), x, map_area.bottom());
        for (int y = map_area.top(); y <= map_area.bottom(); y += grid_step)
            painter.drawLine(map_area.left(), y, map_area.right(), y);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(land_green));
    painter.drawPath(land);

    // Only the ice cap inside the patch turns white; Greenland's coasts stay green.
    painter.setClipRect(ice_patch);
    painter.setBrush(QColor(ice_white));
    painter.drawPolygon(greenland);

    painter.setClipRect(map_area);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(line_pen(coast_black));
    painter.drawPath(land);
}

} // namespace brontolex
