// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wav_file.h"

#include <cstddef>
#include <vector>

// The small kit every made-up sound is built from: time in seconds, smooth
// envelopes, mixing, and the last step that turns a signal into samples.

namespace brontolex::sound {

inline constexpr int sample_rate = wav_sample_rate;
// Every file ends on this much silence, so the next sound never cuts one off.
inline constexpr double tail_seconds = 0.6;

using Signal = std::vector<float>;

std::size_t samples_for(double seconds);
inline double time_at(std::size_t i)
{
    return static_cast<double>(i) / sample_rate;
}

// Raised-cosine ramps: no corner, so no click where a sound starts or stops.
double rise(double t, double start, double length);
double fall(double t, double start, double length);
// Rises over attack, holds, falls over release so that it is 0 at total.
double swell(double t, double attack, double release, double total);
// An exponential decay from 1 at start with the given time constant; 0 before.
double decay(double t, double start, double time_constant);

// Adds what, scaled by gain, into into from at_seconds on; into grows to fit.
void mix_into(Signal &into, const Signal &what, double at_seconds, double gain = 1.0);

// Trims quiet ends (below threshold of the peak), keeping margin seconds of
// each, with short fades so the cut is silent.
Signal trim_quiet_ends(const Signal &signal, double threshold, double margin);

// The sound as it is written, before its level is set: short fades at both
// ends, then the silent tail.
Signal with_ends(const Signal &signal);

// The highest magnitude in the signal.
double peak_of(const Signal &signal);

// Scaled by gain and rounded to 16 bits, where 1 is full scale (32768).
Pcm to_pcm(const Signal &signal, double gain);

} // namespace brontolex::sound
