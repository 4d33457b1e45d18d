// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>

// How loud a sound is to the ear, as EBU R128 measures it (the integrated
// loudness of ITU-R BS.1770-4), so that sounds of different make can be
// played at one loudness rather than at one peak.

namespace brontolex::sound {

// y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2]
struct FilterCoefficients
{
    double b0, b1, b2, a1, a2;
};

// The K-weighting before the meter: a high shelf of about +4 dB above 2 kHz
// (the head) and a high-pass below about 60 Hz. Both come from their
// analogue filters through the bilinear transform at this sample rate; at
// 48 kHz they are the coefficients printed in BS.1770.
struct KWeighting
{
    FilterCoefficients shelf;
    FilterCoefficients high_pass;
};
KWeighting k_weighting(double sample_rate);

// The integrated loudness of a mono signal in LUFS, where +-1 (or 32768 in
// 16 bits) is full scale: mean square of the K-weighted signal over 400 ms
// blocks every 100 ms, blocks under -70 LUFS left out, then blocks more
// than 10 LU under the loudness of the rest left out. A full-scale sine at
// 997 Hz reads -3.01 LUFS. Nothing when no block is left: silence, or a
// signal shorter than one block.
std::optional<double> integrated_loudness(std::span<const float> samples, int sample_rate);
std::optional<double> integrated_loudness(std::span<const std::int16_t> samples, int sample_rate);

} // namespace brontolex::sound
