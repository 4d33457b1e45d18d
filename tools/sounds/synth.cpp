// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brontolex::sound {

// Negative durations count as zero; the rest round to the nearest sample.
std::size_t samples_for(double seconds)
{
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sample_rate));
}

// The value is 0 up to start and 1 from start + length, with half a cosine between; at the
// midpoint the cosine is 0 and the value is 0.5. With length 0 both guards catch every t, so the
// division is never reached.
double rise(double t, double start, double length)
{
    if (t <= start)
        return 0;
    if (t >= start + length)
        return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * (t - start) / length);
}

double fall(double t, double start, double length)
{
    return 1 - rise(t, start, length);
}

double swell(double t, double attack, double release, double total)
{
    // If attack and release together exceed total, the two ramps overlap and the peak stays under
    // 1.
    return rise(t, 0, attack) * fall(t, total - release, release);
}

double decay(double t, double start, double time_constant)
{
    // At one time constant past start the value is exp(-1), about 0.37.
    return t < start ? 0 : std::exp(-(t - start) / time_constant);
}

void mix_into(Signal &into, const Signal &what, double at_seconds, double gain)
{
    // into grows with zeros first, so what may start past the current end and leave silence in the
    // gap.
    const std::size_t offset = samples_for(at_seconds);
    if (into.size() < offset + what.size())
        into.resize(offset + what.size(), 0.0f);
    for (std::size_t i = 0; i < what.size(); ++i)
        into[offset + i] += static_cast<float>(gain * what[i]);
}

Signal trim_quiet_ends(const Signal &signal, double threshold, double margin)
{
    float peak = 0;
    for (const float x : signal)
        peak = std::max(peak, std::abs(x));
    // An empty or all-zero signal gives an empty result, which speak reports as "said nothing".
    if (peak == 0)
        return {};
    // threshold is a fraction of the peak: with 0.01 and a peak of 0.5, samples above 0.005 count
    // as loud.
    const float floor = static_cast<float>(threshold) * peak;
    const auto loud = [floor](float x) { return std::abs(x) > floor; };
    const auto first = std::find_if(signal.begin(), signal.end(), loud);
    // base() of the reverse iterator points one past the last loud sample, so [first, last) spans
    // every loud one.
    const auto last = std::find_if(signal.rbegin(), signal.rend(), loud).base();
    const auto keep = static_cast<std::ptrdiff_t>(samples_for(margin));
    // The margin is capped by the room before first and after last, so the kept range never leaves
    // the signal.
    const auto from = std::max(signal.begin(), first - std::min(keep, first - signal.begin()));
    const auto to = last + std::min(keep, signal.end() - last);
    Signal trimmed(from, to);
    // The fade is 10 ms, or half the kept length if that is shorter, so the two fades never
    // overlap.
    const std::size_t fade = std::min(samples_for(0.01), trimmed.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        // Sample i counted from either end gets the same gain, so the fade-out mirrors the
        // fade-in.
        const auto gain = static_cast<float>(rise(static_cast<double>(i), 0, static_cast<double>(fade)));
        trimmed[i] *= gain;
        trimmed[trimmed.size() - 1 - i] *= gain;
    }
    return trimmed;
}

Signal with_ends(const Signal &signal)
{
    Signal sound = signal;
    // A sound that ends above zero would click against the silent tail.
    const std::size_t fade_in = std::min(samples_for(0.003), sound.size() / 2);
    // The 3 ms fade-in and 20 ms fade-out are each capped at half the sound, so they never
    // overlap.
    const std::size_t fade_out = std::min(samples_for(0.02), sound.size() / 2);
    for (std::size_t i = 0; i < fade_in; ++i)
        sound[i] *= static_cast<float>(rise(static_cast<double>(i), 0, static_cast<double>(fade_in)));
    for (std::size_t i = 0; i < fade_out; ++i)
        sound[sound.size() - 1 - i] *=
            static_cast<float>(rise(static_cast<double>(i), 0, static_cast<double>(fade_out)));
    // The tail is added after the fades so that it stays pure silence.
    sound.resize(sound.size() + samples_for(tail_seconds), 0.0f);
    return sound;
}

double peak_of(const Signal &signal)
{
    double peak = 0;
    for (const float x : signal)
        peak = std::max(peak, static_cast<double>(std::abs(x)));
    return peak;
}

Pcm to_pcm(const Signal &signal, double gain)
{
    Pcm samples;
    samples.reserve(signal.size());
    for (const float x : signal) {
        // 1.0 maps to 32768, which the clamp holds at 32767; anything past full scale clips
        // instead of wrapping round.
        const long sample = std::lround(x * gain * 32768.0);
        samples.push_back(static_cast<std::int16_t>(std::clamp(sample, -32768L, 32767L)));
    }
    return samples;
}

} // namespace brontolex::sound
