// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice.h"

#include "biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brontolex::sound {

namespace {

// The contour must be non-empty and sorted by time. Outside its span the end point holds. Inside,
// upper_bound finds the first point later than t, so b.time > t >= a.time and the divisor is never
// zero. Example: points at 0 s (pitch 100) and 0.2 s (pitch 200) at t = 0.05 give k = 0.25 and
// pitch 125.
VoicePoint at_time(const std::vector<VoicePoint> &contour, double t)
{
    if (t <= contour.front().time)
        return contour.front();
    if (t >= contour.back().time)
        return contour.back();
    const auto next = std::upper_bound(contour.begin(), contour.end(), t,
                                       [](double time, const VoicePoint &p) { return time < p.time; });
    const VoicePoint &a = *(next - 1);
    const VoicePoint &b = *next;
    const double k = (t - a.time) / (b.time - a.time);
    const auto mix = [k](double x, double y) { return x + (y - x) * k; };
    return {t, mix(a.pitch, b.pitch), mix(a.f1, b.f1), mix(a.f2, b.f2), mix(a.f3, b.f3), mix(a.loudness, b.loudness)};
}

// The correction that takes the corner off a sawtooth's jump (PolyBLEP), so
// high pitches do not fold back as a whistle.
double blep(double phase, double step)
{
    // Within one step after the wrap, and within one step before it, a polynomial is subtracted.
    // At phase 0 it gives -1, so the saw reads -1 - (-1) = 0. Just before 1 it tends to +1, so the
    // saw tends to 0 from that side as well.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1;
    }
    if (phase > 1 - step) {
        const double x = (phase - 1) / step;
        return x * x + x + x + 1;
    }
    return 0;
}

} // namespace

Signal voice(const std::vector<VoicePoint> &contour, const VoiceCharacter &character, SeededRandom &random)
{
    // The length is set by the last point's time.
    const std::size_t count = samples_for(contour.back().time);
    Signal out(count);
    Biquad formant1, formant2, formant3;
    // A one-pole tilt turns the bright sawtooth into a softer glottal buzz.
    const double tilt = std::exp(-2 * std::numbers::pi * (300 + 2500 * character.brightness) / sample_rate);
    double tilted = 0;
    double phase = 0;
    double wobble = 0;
    Biquad wobble_smoother = Biquad::lowpass(12);
    Biquad breath_colour = Biquad::bandpass(2500, 0.6);

    for (std::size_t i = 0; i < count; ++i) {
        const double t = time_at(i);
        const VoicePoint p = at_time(contour, t);
        // The formants are retuned only every 32 samples and hold their last setting in between.
        // Their bandwidths of 90, 120 and 180 Hz are scaled by bandwidth_scale.
        if (i % 32 == 0) {
            const double b = character.bandwidth_scale;
            formant1.set_resonator(p.f1, 90 * b);
            formant2.set_resonator(p.f2, 120 * b);
            formant3.set_resonator(p.f3, 180 * b);
        }
        // Noise is drawn here even when roughness is 0, so the random sequence, and with it the
        // breath, does not depend on the roughness.
        wobble = wobble_smoother.process(random.noise());
        const double vibrato =
            1 + character.vibrato_depth * std::sin(2 * std::numbers::pi * character.vibrato_rate * t);
        const double pitch = p.pitch * vibrato * (1 + 6 * character.roughness * wobble);
        // Keeping step under 0.5 keeps blep's two regions apart and lets one subtraction wrap the
        // phase. The floor of 1e-5 keeps blep's division off zero.
        const double step = std::clamp(pitch / sample_rate, 1e-5, 0.45);
        phase += step;
        if (phase >= 1)
            phase -= 1;
        const double saw = 2 * phase - 1 - blep(phase, step);
        tilted = (1 - tilt) * saw + tilt * tilted;
        // Breath is louder while the folds are open, as in a real throat.
        const double breath =
            breath_colour.process(random.noise()) * (0.6 + 0.4 * std::sin(2 * std::numbers::pi * phase));
        // breath sets the share of noise in the source.
        const double source = (1 - character.breath) * tilted + character.breath * 3 * breath;
        const float shaped = formant3.process(formant2.process(formant1.process(static_cast<float>(source))));
        out[i] = static_cast<float>(p.loudness * shaped);
    }
    return out;
}

} // namespace brontolex::sound
