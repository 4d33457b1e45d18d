// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/map_projection.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <array>

// Where the main window's controls sit on the background picture. The window
// places its image boxes and labels over these exact areas, so the frames must
// match them pixel for pixel.
namespace brontolex::design {

// Inclusive pixel bounds, written the way the window layout is written.
constexpr QRect span(int left, int right, int top, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

inline constexpr QSize background_size(640, 445);

inline constexpr QRect picture_frame = span(8, 363, 4, 233);
inline constexpr QRect picture_panel = span(37, 334, 32, 208);
inline constexpr QRect description_frame = span(9, 366, 249, 435);
inline constexpr QRect description_panel = span(16, 361, 256, 430);
inline constexpr QRect map_frame = span(372, 633, 6, 147);
using brontolex::map_area;
inline constexpr QRect ice_patch = span(458, 486, 18, 42);
inline constexpr QRect fact_frame = span(373, 634, 199, 443);

// The name row and the Latin row come first; the six fact rows are black.
inline constexpr int lettered_rows = 2;
inline constexpr std::array fact_rows{
    span(382, 626, 207, 226), span(382, 626, 237, 255), span(382, 626, 264, 288), span(382, 626, 294, 317),
    span(382, 626, 323, 346), span(382, 626, 352, 375), span(382, 626, 382, 405), span(382, 626, 412, 435),
};

// The window and its tests look for these exact colours.
inline constexpr QRgb panel_green = 0xff077f00;
inline constexpr QRgb sea_blue = 0xff5757ff;
inline constexpr QRgb grid_cyan = 0xff57ffff;
inline constexpr QRgb land_green = 0xff00ab00;
inline constexpr QRgb coast_black = 0xff000000;
inline constexpr QRgb ice_white = 0xffffffff;
inline constexpr QRgb fact_black = 0xff000000;

inline constexpr std::array background_key_colours{
    panel_green, sea_blue, grid_cyan, land_green, coast_black, ice_white,
};

// The map grid: one line every 16 pixels from the map's top-left corner.
inline constexpr int grid_step = 16;

} // namespace brontolex::design
