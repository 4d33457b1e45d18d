#include "world_map.h"

#include "design_layout.h"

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
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read the coastline %1: %2").arg(path, file.errorString());
        return false;
    }
    rings_.clear();
    QPolygonF ring;
    const auto finish_ring = [this, &ring] {
        if (ring.size() >= 3)
            rings_.push_back(ring);
        ring.clear();
    };
    QTextStream in(&file);
    int line_number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++line_number;
        if (line.startsWith(u'#'))
            continue;
        if (line.isEmpty()) {
            finish_ring();
            continue;
        }
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        bool longitude_ok = false;
        bool latitude_ok = false;
        const double longitude = fields.value(0).toDouble(&longitude_ok);
        const double latitude = fields.value(1).toDouble(&latitude_ok);
        if (fields.size() != 2 || !longitude_ok || !latitude_ok || longitude < -180 || longitude > 180
            || latitude < -90 || latitude > 90) {
            *error = QStringLiteral("%1:%2: expected \"longitude latitude\", found \"%3\"")
                         .arg(path)
                         .arg(line_number)
                         .arg(line);
            return false;
        }
        ring.append(QPointF(longitude, latitude));
    }
    finish_ring();
    if (rings_.empty()) {
        *error = QStringLiteral("%1 holds no coastline").arg(path);
        return false;
    }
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

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(map_area);
    painter.fillRect(map_area, QColor(sea_blue));

    // Grid lines every 16 pixels from the map's corner, under the land as on
    // an old school atlas.
    painter.setPen(QPen(QColor(grid_cyan), 0));
    for (int x = map_area.left(); x <= map_area.right(); x += grid_step)
        painter.drawLine(x, map_area.top(), x, map_area.bottom());
    for (int y = map_area.top(); y <= map_area.bottom(); y += grid_step)
        painter.drawLine(map_area.left(), y, map_area.right(), y);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(land_green));
    painter.drawPath(land);

    // Only the ice cap inside the patch turns white; Greenland's coasts stay green.
    painter.setClipRect(ice_patch);
    painter.setBrush(QColor(ice_white));
    painter.drawPolygon(greenland);

    painter.setClipRect(map_area);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(coast_black), 0));
    painter.drawPath(land);
}

} // namespace brontolex
