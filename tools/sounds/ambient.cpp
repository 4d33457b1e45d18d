// SPDX-License-Identifier: GPL-3.0-or-later
#include "ambient.h"

#include "biquad.h"
#include "smooth_random.h"
#include "tools/drawing/seeded_random.h"
#include "voice.h"

#include "catalogue/sound_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace brontolex::sound {

namespace {

// Phase steps below add two_pi * frequency / sample_rate, one sample's turn of the wave.
constexpr double two_pi = 2 * std::numbers::pi;

// A big, friendly animal clearing its throat: a low growling voice on an
// "aw" that opens and falls, over a breathy rumble.
Signal roar(SeededRandom &random)
{
    const std::vector<VoicePoint> contour{
        {0.00, 80, 420, 850, 2100, 0.0},  {0.30, 105, 560, 1000, 2300, 0.85}, {0.90, 118, 620, 1060, 2400, 1.0},
        {1.60, 92, 520, 950, 2250, 0.75}, {2.30, 68, 430, 860, 2100, 0.0},
    };
    VoiceCharacter throat;
    throat.breath = 0.35;
    throat.roughness = 0.3;
    throat.bandwidth_scale = 1.7;
    throat.brightness = 0.5;
    // voice draws from random, so the noise used afterwards depends on how many draws it made;
    // reordering these calls changes the sound for the same seed.
    Signal out = voice(contour, throat, random);

    // Noise through a slightly resonant 220 Hz lowpass becomes the rumble. Each filter keeps its
    // state across the loop, so one instance serves every sample.
    Biquad chest = Biquad::lowpass(220, 0.9);
    Biquad warmth = Biquad::lowpass(4000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = time_at(i);
        // A 27 Hz tremolo between 0.5 (sin = -1) and 1.0 (sin = +1), scaling voice and rumble
        // together.
        const double growl = 0.75 + 0.25 * std::sin(two_pi * 27 * t);
        const double rumble = 2.5 * chest.process(random.noise()) * swell(t, 0.4, 0.9, 2.3);
        out[i] = warmth.process(static_cast<float>((out[i] + rumble) * growl));
    }
    return out;
}

// One rising-then-falling whistle with a fast trill, as small feathered
// animals might have called.
Signal chirp(double length, double low, double high, double end, SeededRandom &random)
{
    Signal note(samples_for(length));
    double phase = 0;
    // Drawn once per note, so each chirp in bird_call gets its own trill speed.
    const double trill_rate = random.between(26, 34);
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double t = time_at(i);
        const double k = t / length;
        // Two segments joined at k = 0.35: low to high first, then high towards end; for a 0.2 s
        // chirp the join is at t = 0.07 s.
        const double glide =
            k < 0.35 ? low + (high - low) * rise(k, 0, 0.35) : high + (end - high) * rise(k, 0.35, 0.65);
        // The trill bends pitch by up to 2.5% either way, about ±82 Hz at 3300 Hz.
        const double frequency = glide * (1 + 0.025 * std::sin(two_pi * trill_rate * t));
        // Phase is summed per sample rather than computed as frequency times t, so a changing
        // frequency never makes the phase jump and click.
        phase += two_pi * frequency / sample_rate;
        const double envelope = swell(t, 0.02, 0.07, length);
        note[i] = static_cast<float>(envelope * (std::sin(phase) + 0.18 * std::sin(2 * phase)));
    }
    return note;
}

Signal bird_call(SeededRandom &random)
{
    Signal out;
    // Three short chirps 0.31 s apart, then a longer one at 1.05 s; each draws its own trill rate,
    // so the call order fixes the rates for a seed.
    for (const double start : {0.05, 0.36, 0.67})
        mix_into(out, chirp(0.2, 2100, 3300, 2700, random), start, 0.8);
    mix_into(out, chirp(0.5, 2500, 3700, 1900, random), 1.05);
    // A faint echo off the trees.
    const Signal dry = out;
    // The copy keeps the source apart from the vector being written; the echo sits 0.11 s later at
    // 0.22 of the level.
    mix_into(out, dry, 0.11, 0.22);
    return out;
}

Signal rain(SeededRandom &random)
{
    constexpr double length = 3.0;
    Signal out(samples_for(length));
    // A 900 Hz highpass and a 5500 Hz lowpass in series leave a band between them.
    Biquad hiss_low = Biquad::highpass(900);
    Biquad hiss_high = Biquad::lowpass(5500);
    SmoothRandom drift_of(random, 2.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double drift = 1 + 0.35 * drift_of.next();
        out[i] = static_cast<float>(0.22 * drift * hiss_high.process(hiss_low.process(random.noise())));
    }
    // Drops on leaves: short bright plinks at random, 70 a second.
    const int drops = static_cast<int>(70 * length);
    for (int d = 0; d < drops; ++d) {
        // Starting no later than length - 0.05 leaves room for the whole 0.05 s drop.
        const double start = random.between(0, length - 0.05);
        const double frequency = random.between(1600, 4200);
        // Squaring pulls values toward zero, so quiet drops outnumber loud ones; uniform() between
        // 0 and 1 gives 0.05 to 0.55.
        const double loudness = std::pow(random.uniform(), 2) * 0.5 + 0.05;
        const double ring = random.between(0.004, 0.012);
        Signal drop(samples_for(0.05));
        for (std::size_t i = 0; i < drop.size(); ++i) {
            const double t = time_at(i);
            // The argument frequency * (1 + 4t) * t turns at frequency * (1 + 8t), so a 2000 Hz
            // drop slides up to 2800 Hz by 0.05 s.
            drop[i] = static_cast<float>(rise(t, 0, 0.001) * decay(t, 0, ring)
                                         * std::sin(two_pi * frequency * (1 + 4 * t) * t));
        }
        mix_into(out, drop, start, loudness);
    }
    // Applied after mixing, so the fade covers the drops as well as the hiss.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(swell(time_at(i), 0.6, 0.9, length));
    return out;
}

// A heavy foot: a falling low thump, the ground's thud, and leaf litter.
Signal footstep(SeededRandom &random)
{
    constexpr double length = 0.55;
    Signal step(samples_for(length));
    Biquad thud = Biquad::lowpass(350);
    Biquad litter = Biquad::bandpass(1800, 0.8);
    double phase = 0;
    for (std::size_t i = 0; i < step.size(); ++i) {
        const double t = time_at(i);
        // Pitch falls from 90 Hz toward 42 Hz; at t = 0.05 s it is 42 + 48/e, about 59.7 Hz.
        const double frequency = 42 + 48 * std::exp(-t / 0.05);
        phase += two_pi * frequency / sample_rate;
        const double body = rise(t, 0, 0.008) * decay(t, 0, 0.13) * (std::sin(phase) + 0.35 * std::sin(2 * phase));
        const double ground = rise(t, 0, 0.004) * decay(t, 0, 0.045) * thud.process(random.noise());
        const double leaves = decay(t, 0.005, 0.06) * litter.process(random.noise());
        step[i] = static_cast<float>(body + 2.2 * ground + 0.5 * leaves);
    }
    return step;
}

Signal footsteps(SeededRandom &random)
{
    Signal out;
    // Coming closer: each step a little louder than the one before.
    const std::array<double, 4> starts{0.05, 0.72, 1.39, 2.06};
    for (std::size_t k = 0; k < starts.size(); ++k)
        mix_into(out, footstep(random), starts[k] + random.between(-0.02, 0.02), 0.55 + 0.15 * static_cast<double>(k));
    return out;
}

// Far-off thunder or a volcano: deep noise that swells, rolls and fades.
Signal distant_rumble(SeededRandom &random)
{
    constexpr double length = 3.2;
    Signal out(samples_for(length));
    // Two 160 Hz lowpasses in series cut highs more steeply than one.
    Biquad deep = Biquad::lowpass(160, 0.9);
    Biquad deeper = Biquad::lowpass(160, 0.7);
    Biquad no_dc = Biquad::highpass(28);
    // Small speakers drop everything below 150 Hz; this band is what they play.
    Biquad body = Biquad::bandpass(320, 0.8);
    Biquad body_soft = Biquad::lowpass(700);
    SmoothRandom rolls(random, 4);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = time_at(i);
        // roll scales the whole sum and the mid band again, so low follows roll and mid follows
        // roll squared: at roll 0.5 they sit at 0.5 and 0.25.
        const double roll = 0.6 + 0.4 * rolls.next();
        const double envelope = rise(t, 0, 0.9) * fall(t, 1.3, length - 1.3);
        const double low = no_dc.process(deeper.process(deep.process(random.noise())));
        const double mid = 0.25 * body_soft.process(body.process(random.noise()));
        out[i] = static_cast<float>(envelope * roll * (low + mid * roll));
    }
    return out;
}

// A brook: many small bubbles, each a quick upward plink, over a soft wash.
Signal water(SeededRandom &random)
{
    constexpr double length = 3.0;
    Signal out(samples_for(length));
    Biquad wash = Biquad::bandpass(1100, 0.5);
    SmoothRandom drift_of(random, 3);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double drift = 1 + 0.4 * drift_of.next();
        out[i] = static_cast<float>(0.18 * drift * wash.process(random.noise()));
    }
    // 28 bubbles a second gives 84, each starting early enough that its 0.12 s fits.
    const int bubbles = static_cast<int>(28 * length);
    for (int b = 0; b < bubbles; ++b) {
        const double start = random.between(0, length - 0.12);
        const double base = random.between(450, 1300);
        const double ring = random.between(0.015, 0.04);
        Signal bubble(samples_for(0.12));
        double phase = 0;
        for (std::size_t i = 0; i < bubble.size(); ++i) {
            const double t = time_at(i);
            // Frequency climbs as base * (1 + 12t), reaching 2.44 times base at 0.12 s: 800 Hz
            // ends near 1950 Hz.
            phase += two_pi * base * (1 + 12 * t) / sample_rate;
            bubble[i] = static_cast<float>(rise(t, 0, 0.002) * decay(t, 0, ring) * std::sin(phase));
        }
        mix_into(out, bubble, start, random.between(0.15, 0.55));
    }
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(swell(time_at(i), 0.5, 0.8, length));
    return out;
}

// Wind through tree ferns: a breathy band that wanders with the gusts, and
// the fronds rustling when the gusts are strong.
Signal wind_in_ferns(SeededRandom &random)
{
    constexpr double length = 3.2;
    Signal out(samples_for(length));
    // Coefficients are set at i = 0, before the first process call.
    Biquad band;
    SmoothRandom gusts(random, 1.6);
    SmoothRandom wander(random, 1.1);
    Biquad fronds = Biquad::highpass(2500);
    Biquad fronds_soft = Biquad::lowpass(6500);
    Biquad flutter = Biquad::lowpass(12);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = time_at(i);
        const double gust = 0.6 + 0.4 * gusts.next();
        // E.g. wander 0 with gust 0.8 puts the centre at 650 + 240 = 890 Hz.
        const double centre = 650 + 200 * wander.next() + 300 * gust;
        // Recomputing every 16 samples saves sin and cos work; the filter's history carries across
        // each change.
        if (i % 16 == 0)
            band.set_bandpass(centre, 1.8);
        // Noise lowpassed at 12 Hz, scaled by 20 and squared gives a slow positive flicker, capped
        // at 1 below.
        const double flap = std::pow(std::abs(20 * flutter.process(random.noise())), 2);
        // Rustle follows gust squared: 1.0 at gust 1.0 against 0.36 at gust 0.6.
        const double rustle =
            0.25 * gust * gust * std::min(flap, 1.0) * fronds_soft.process(fronds.process(random.noise()));
        out[i] = static_cast<float>(swell(t, 0.9, 1.1, length) * (gust * band.process(random.noise()) + rustle));
    }
    return out;
}

// A soft, round "hoo ... hoo-hoo" like a crested animal calling at dusk.
Signal hoot(SeededRandom &random)
{
    Signal out;
    VoiceCharacter call;
    call.breath = 0.18;
    call.brightness = 0.05;
    call.vibrato_depth = 0.008;
    call.bandwidth_scale = 1.2;
    // Captures random by reference, so the three hoots below share its draws and must keep their
    // order.
    const auto one_hoot = [&](double length, double pitch) {
        const std::vector<VoicePoint> contour{
            {0.0, pitch * 0.92, 300, 650, 2300, 0.0},
            {length * 0.25, pitch, 320, 680, 2300, 1.0},
            {length * 0.7, pitch * 0.97, 310, 660, 2300, 0.8},
            {length, pitch * 0.88, 290, 620, 2300, 0.0},
        };
        return voice(contour, call, random);
    };
    // The short middle hoot ends at 1.11 s, before the third starts at 1.17 s.
    mix_into(out, one_hoot(0.55, 300), 0.05);
    mix_into(out, one_hoot(0.26, 285), 0.85);
    mix_into(out, one_hoot(0.55, 275), 1.17);
    Biquad soft = Biquad::lowpass(1800);
    for (float &x : out)
        x = soft.process(x);
    return out;
}

// Two crickets chirping out of step, and a faint buzz behind them.
Signal insects(SeededRandom &random)
{
    constexpr double length = 2.6;
    Signal out(samples_for(length));
    struct Cricket
    {
        double pitch, period, offset, loudness;
    };
    const std::array<Cricket, 2> crickets{{{4300, 0.34, 0.05, 1.0}, {3750, 0.43, 0.2, 0.6}}};
    constexpr double pulse = 0.014;
    constexpr double pulse_gap = 0.024;
    Biquad buzz_band = Biquad::bandpass(5200, 3);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = time_at(i);
        double sum = 0;
        for (const Cricket &c : crickets) {
            if (t < c.offset)
                continue;
            const double in_chirp = std::fmod(t - c.offset, c.period);
            // Pulses start every 0.024 s; n of 4 or more means the chirp's four pulses are over,
            // so the first cricket sounds for 0.096 s of each 0.34 s period.
            const int n = static_cast<int>(in_chirp / pulse_gap);
            if (n >= 4)
                continue;
            const double in_pulse = in_chirp - n * pulse_gap;
            // Each 0.014 s pulse is followed by 0.010 s of silence before the next slot.
            const double shape = swell(in_pulse, pulse * 0.3, pulse * 0.5, pulse) * (in_pulse < pulse ? 1 : 0);
            sum += c.loudness * shape * (std::sin(two_pi * c.pitch * t) + 0.12 * std::sin(two_pi * 2 * c.pitch * t));
        }
        const double buzz = 0.12 * (0.6 + 0.4 * std::sin(two_pi * 110 * t)) * buzz_band.process(random.noise());
        out[i] = static_cast<float>(swell(t, 0.3, 0.5, length) * (sum + buzz));
    }
    return out;
}

using Maker = Signal (*)(SeededRandom &);
// Entry k makes ambient sound k, so this order must follow ambient_sounds; the assert checks only
// the count.
constexpr std::array<Maker, 9> makers{
    roar, bird_call, rain, footsteps, distant_rumble, water, wind_in_ferns, hoot, insects,
};
static_assert(makers.size() == ambient_sounds.size());

// Same file name, same noise: the seed comes from the name alone.
std::uint64_t seed_for(std::string_view name)
{
    // Xor each byte in, then multiply with 64-bit wraparound; the unsigned char cast keeps the
    // result independent of char's signedness.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

} // namespace

Signal ambient_sound(std::size_t index)
{
    // A fresh generator per call, seeded from the name, so an index gives the same signal every
    // time.
    SeededRandom random(seed_for(ambient_sounds.at(index)));
    return makers.at(index)(random);
}

} // namespace brontolex::sound
