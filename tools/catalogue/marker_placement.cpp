// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/catalogue/marker_placement.h"

using namespace Qt::StringLiterals;

namespace brontolex {

namespace {

// Integer division, so an odd marker_size rounds the half down.
constexpr int marker_half_size = marker_size / 2;

// Treats the marker's x and y as its top-left corner; the centre is that corner plus half the
// marker size on each axis.
QPoint centre_of(MarkerPosition marker)
{
    return {marker.x + marker_half_size, marker.y + marker_half_size};
}

QString pixel_text(QPoint pixel)
{
    return u"(%1, %2)"_s.arg(pixel.x()).arg(pixel.y());
}

} // namespace

void move_markers_onto_land(SpeciesTable &table, const MapLand &land, const QString &source_name)
{
    for (SpeciesRow &row : table.rows) {
        // Rows refused while reading (wrong column count or bad characters) keep an empty id, so
        // they are skipped here and add no second message.
        if (row.id.isEmpty())
            continue; // refused while reading; its fault is already named
        const QString place = u"%1:%2: %3 %4"_s.arg(source_name, QString::number(row.line), row.id, row.name);
        // Counts 1 for marker1 and 2 for marker2, only to name the site in messages.
        int site_number = 0;
        for (MarkerPosition *marker : {&row.marker1, &row.marker2}) {
            ++site_number;
            const QPoint centre = centre_of(*marker);
            if (land.covers(centre))
                continue;
            // Searches no further than max_inland_move; a site with no land that close is treated
            // as a slip in the table, not a coastal site.
            const std::optional<QPoint> shore = land.nearest_land(centre, max_inland_move);
            if (!shore) {
                table.errors.append(u"%1: site %2 lies in the sea on the map, more than %3 pixels from land at "
                                    u"%4: check its latitude and longitude"_s.arg(place, QString::number(site_number),
                                                                                  QString::number(max_inland_move),
                                                                                  pixel_text(centre)));
                // The marker stays where the site projects, but the error keeps the table from
                // being written.
                continue;
            }
            *marker = {shore->x() - marker_half_size, shore->y() - marker_half_size};
            // The marker has already been set back to a top-left corner half a marker up and left
            // of the shore pixel, so its centre now lies on land.
            table.warnings.append(u"%1: site %2 falls in the sea on the map at %3; its marker moves inland to %4"_s.arg(
                place, QString::number(site_number), pixel_text(centre), pixel_text(*shore)));
        }
    }
}

} // namespace brontolex
