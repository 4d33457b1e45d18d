// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>

#include <span>

namespace brontolex {

// Reduces a painted picture to a palette of at most colour_count entries.
// The key colours come first in the palette and are kept exactly, so a pixel
// painted in a key colour keeps it; the rest of the palette is a median cut
// of the remaining colours.
QImage to_indexed(const QImage &picture, std::span<const QRgb> key_colours, int colour_count);

} // namespace brontolex
