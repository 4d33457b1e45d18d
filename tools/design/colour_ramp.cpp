// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_ramp.h"

#include <algorithm>
#include <cmath>

namespace brontolex {

namespace {

int channel(double value)
{
    // Rounds to the nearest integer, then clamps to a valid channel.
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

} // namespace

QRgb mix(QRgb from, QRgb to, double t)
{
    return qRgb(channel(std::lerp(qRed(from), qRed(to), t)), channel(std::lerp(qGreen(from), qGreen(to), t)),
                channel(std::lerp(qBlue(from), qBlue(to), t)));
}

QRgb colour_ramp(std::span<const QRgb> stops, double t)
{
    // With three stops and t = 0.75, position is 1.5, so stops 1 and 2 are mixed half and half;
    // this needs at least two stops.
    const double position = std::clamp(t, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
    // At t = 1 the index is capped at the last pair, and the fraction 1 gives exactly the last
    // stop.
    const auto index = std::min(static_cast<std::size_t>(position), stops.size() - 2);
    return mix(stops[index], stops[index + 1], position - static_cast<double>(index));
}

QRgb shade(QRgb colour, double factor)
{
    // Darkening scales each channel; lightening mixes toward a warm pale colour, fully reached at
    // a factor of 2.
    if (factor <= 1)
        return qRgb(channel(qRed(colour) * factor), channel(qGreen(colour) * factor), channel(qBlue(colour) * factor));
    return mix(colour, qRgb(255, 240, 200), std::min(factor - 1, 1.0));
}

} // namespace brontolex
