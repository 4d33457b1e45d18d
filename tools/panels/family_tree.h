// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <string_view>

// The family panel: one tree of the dinosaurs, the same in every picture,
// with the family at hand lit up and named.

namespace brontolex::panels {

inline constexpr int tree_picture_width = 593;
inline constexpr int tree_picture_height = 131;

// caption: a family caption of the family panel. Throws std::runtime_error
// for a family that has no place on the tree.
QImage draw_family_tree(std::string_view caption, int density = 1);

} // namespace brontolex::panels
