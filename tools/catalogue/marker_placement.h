// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/catalogue/map_land.h"
#include "tools/catalogue/species_table.h"

namespace brontolex {

// A site further than this from the map's land is no coastal site drawn
// coarsely but a slip in the table (a sign lost, latitude and longitude
// swapped), and is refused rather than dragged across an ocean.
inline constexpr int max_inland_move = marker_size;

// Moves every marker whose centre falls in the map's sea onto the nearest
// land pixel, and says so in the table's warnings: the coarse coastline
// leaves many seaside quarries a pixel offshore, and a dot in the sea reads
// as a mistake. source_name starts each message, as the table's reader does.
void move_markers_onto_land(SpeciesTable &table, const MapLand &land, const QString &source_name);

} // namespace brontolex
