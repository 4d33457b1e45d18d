// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/panel_tables.h"

#include <QImage>
#include <QString>

// The size panel: a grown-up beside a plain dinosaur shape, both to one
// scale. A picture serves every species whose length reaches it, so it shows
// the range of lengths it stands for, never one animal or one length.

namespace brontolex::panels {

inline constexpr int size_picture_width = 283; // the box adds a border of one pixel
inline constexpr int size_picture_height = 196;

// The lengths a picture stands for, as its label says them: "5 to 11 ft",
// "up to 2 ft". A row of one length alone is drawn as the wider range of the
// table that holds that length, so its label is still a range. Throws
// std::runtime_error when no such range exists.
QString size_label(const SizeRange &range);

QImage draw_size_picture(const SizeRange &range, int density = 1);

} // namespace brontolex::panels
