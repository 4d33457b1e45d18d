// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace brontolex {

class WorldMap;

// The main window's backdrop: four wooden frames on a lawn, holding the
// species picture, the description, the world map and the fact rows.
// Returned as a 256-colour palette image keeping the window's key colours exact;
// density 2 draws it at twice the size for screens with twice the pixels.
QImage paint_background(const WorldMap &map, int density = 1);

} // namespace brontolex
