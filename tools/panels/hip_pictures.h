// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <string_view>

// The order panel: the hip bones of the lizard-hipped and the bird-hipped
// dinosaurs, the pubis picked out so the difference shows at once.

namespace brontolex::panels {

inline constexpr int hip_picture_width = 369;
inline constexpr int hip_picture_height = 264;

// caption: an order caption of the order panel. Throws std::runtime_error
// for an order it has no drawing for.
QImage draw_hip_picture(std::string_view caption, int density = 1);

} // namespace brontolex::panels
