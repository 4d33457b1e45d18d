#pragma once

#include "catalogue/panel_tables.h"

#include <QImage>

// The size panel: a grown-up beside a dinosaur, both to one scale.

namespace brontolex::panels {

inline constexpr int size_picture_width = 283;  // the box adds a border of one pixel
inline constexpr int size_picture_height = 196;

// Throws std::runtime_error when no animal of the range is known.
QImage draw_size_picture(const SizeRange& range, int density = 1);

} // namespace brontolex::panels
