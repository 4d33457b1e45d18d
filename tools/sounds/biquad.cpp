// SPDX-License-Identifier: GPL-3.0-or-later
#include "biquad.h"

#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brontolex::sound {

namespace {

double clamp_frequency(double frequency)
{
    // Keeps w = 2π f / sample_rate at most 0.9π, away from Nyquist, where sin(w) and so alpha
    // reach 0.
    return std::clamp(frequency, 1.0, 0.45 * sample_rate);
}

} // namespace

Biquad Biquad::lowpass(double frequency, double q)
{
    Biquad filter;
    filter.set_lowpass(frequency, q);
    return filter;
}

Biquad Biquad::highpass(double frequency, double q)
{
    Biquad filter;
    filter.set_highpass(frequency, q);
    return filter;
}

Biquad Biquad::bandpass(double frequency, double q)
{
    Biquad filter;
    filter.set_bandpass(frequency, q);
    return filter;
}

Biquad Biquad::resonator(double frequency, double bandwidth)
{
    Biquad filter;
    filter.set_resonator(frequency, bandwidth);
    return filter;
}

// The audio cookbook forms (R. Bristow-Johnson).
void Biquad::set_lowpass(double frequency, double q)
{
    const double w = 2 * std::numbers::pi * clamp_frequency(frequency) / sample_rate;
    // The default q of 0.7071 gives a flat passband with no peak.
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    // Given unscaled with a0 = 1 + alpha; set_normalised divides by a0 so process needs no
    // division.
    set_normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::set_highpass(double frequency, double q)
{
    const double w = 2 * std::numbers::pi * clamp_frequency(frequency) / sample_rate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    set_normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::set_bandpass(double frequency, double q)
{
    const double w = 2 * std::numbers::pi * clamp_frequency(frequency) / sample_rate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    set_normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::set_resonator(double frequency, double bandwidth)
{
    const double t = 1.0 / sample_rate;
    // Pole radius r = exp(-π bandwidth / sample_rate); c = -r² and b = 2r cos(2π f / sample_rate).
    const double c = -std::exp(-2 * std::numbers::pi * bandwidth * t);
    const double b = 2 * std::exp(-std::numbers::pi * bandwidth * t)
                     * std::cos(2 * std::numbers::pi * clamp_frequency(frequency) * t);
    // A steady input x gives y = b0 x / (1 - b - c), so this b0 makes the 0 Hz gain exactly 1.
    b0 = 1 - b - c;
    b1 = 0;
    b2 = 0;
    a1 = -b;
    a2 = -c;
}

void Biquad::set_normalised(double nb0, double nb1, double nb2, double a0, double na1, double na2)
{
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
}

float Biquad::process(float x)
{
    // The last two inputs and outputs are the whole state; the set_ methods never touch them.
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
}

} // namespace brontolex::sound
