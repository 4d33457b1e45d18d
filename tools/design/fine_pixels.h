// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>

namespace brontolex {

// The design pictures are also drawn at twice the size for screens with twice
// the pixels: the image then carries a device pixel ratio of 2, painters work
// in the 1x picture's coordinates, and the textures computed pixel by pixel
// go through here to fill every device pixel.
inline int density_of(const QImage &image)
{
    return qRound(image.devicePixelRatio());
}

// Sets the device pixels behind the 1x picture's pixel (x, y) to
// colour_at(fine_x, fine_y), called with each device pixel's centre in 1x
// coordinates. At 1x that is the pixel itself at whole coordinates, so the 1x
// pictures come out exactly as they always have.
template <typename ColourAt> void set_fine_pixels(QImage &image, int x, int y, ColourAt colour_at)
{
    const int density = density_of(image);
    for (int j = 0; j < density; ++j) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y * density + j));
        const double fine_y = y + (2 * j + 1 - density) / (2.0 * density);
        for (int i = 0; i < density; ++i)
            line[x * density + i] = colour_at(x + (2 * i + 1 - density) / (2.0 * density), fine_y);
    }
}

} // namespace brontolex
