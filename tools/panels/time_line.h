// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The time-line panel: the three periods of the dinosaurs, each as long as
// it lasted, with a few of the animals that lived in it.

namespace brontolex::panels {

// The box is 401 x 215 with a border of one pixel.
inline constexpr int time_line_width = 399;
inline constexpr int time_line_height = 213;

QImage draw_time_line(int density = 1);

} // namespace brontolex::panels
