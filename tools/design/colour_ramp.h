// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

#include <span>

namespace brontolex {

// The colour at t in [0, 1] along evenly spaced stops.
QRgb colour_ramp(std::span<const QRgb> stops, double t);
// Lightens (factor > 1) or darkens (factor < 1) without changing the hue much.
QRgb shade(QRgb colour, double factor);
QRgb mix(QRgb from, QRgb to, double t);

} // namespace brontolex
