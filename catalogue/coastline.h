// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

namespace brontolex {

// The land outline the world map is drawn from: rings of places, each place
// as x = longitude and y = latitude in degrees. Rings inside rings are lakes.
using CoastlineRing = std::vector<QPointF>;

// Reads rings of "longitude latitude" lines separated by blank lines; '#'
// starts a comment. On a fault returns nothing and says where in *error,
// naming source_name as a compiler names the file it complains about.
std::optional<std::vector<CoastlineRing>> read_coastline(QByteArrayView source, const QString &source_name,
                                                         QString *error);

} // namespace brontolex
