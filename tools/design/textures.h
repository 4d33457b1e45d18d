// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

// Painted surfaces shared by the design pictures. Each fills the given area of
// an RGB32 image and depends on nothing but its seed.
namespace brontolex {

// Mottled lawn with little blades and the odd flower.
void paint_grass(QImage &image, const QRect &area, std::uint32_t seed);
// Deep, leafy green behind the species' names: dark enough for light lettering.
void paint_leafy_panel(QImage &image, const QRect &area, std::uint32_t seed);
// Calm mid-grey stone, so dark captions stay readable on it.
void paint_stone(QImage &image, const QRect &area, std::uint32_t seed);
// Brown earth with small pebbles.
void paint_earth(QImage &image, const QRect &area, std::uint32_t seed);

} // namespace brontolex
