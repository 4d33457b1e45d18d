// SPDX-License-Identifier: GPL-3.0-or-later
#include "jingles.h"

#include "tools/drawing/seeded_random.h"
#include "voice.h"

#include <array>
#include <cmath>
#include <numbers>

namespace brontolex::sound {

namespace {

constexpr double two_pi = 2 * std::numbers::pi;

// A struck wooden bar: the fundamental rings, the bright overtones die fast,
// and a soft mallet tick starts it.
Signal bar_note(double frequency, double length, double ring, SeededRandom &random)
{
    Signal note(samples_for(length));
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double t = time_at(i);
        const double attack = rise(t, 0, 0.004);
        const double body = decay(t, 0, ring) * std::sin(two_pi * frequency * t)
                            + 0.35 * decay(t, 0, ring * 0.35) * std::sin(two_pi * 3.9 * frequency * t)
                            + 0.2 * decay(t, 0, ring * 0.6) * std::sin(two_pi * 2 * frequency * t);
        const double tick = 0.05 * decay(t, 0, 0.002) * random.noise();
        note[i] = static_cast<float>(attack * fall(t, length - 0.05, 0.05) * (body + tick));
    }
    return note;
}

} // namespace

Signal pair_found_jingle()
{
    SeededRandom random(0x77696e);
    // C, E, G, then the high C with the chord ringing under it.
    constexpr std::array<double, 4> notes{523.25, 659.26, 783.99, 1046.5};
    Signal out;
    for (std::size_t k = 0; k < 3; ++k)
        mix_into(out, bar_note(notes[k], 0.35, 0.12, random), 0.09 * static_cast<double>(k), 0.8);
    constexpr double last = 0.27;
    mix_into(out, bar_note(notes[3], 0.8, 0.28, random), last, 1.0);
    mix_into(out, bar_note(notes[2], 0.8, 0.3, random), last + 0.01, 0.35);
    mix_into(out, bar_note(notes[1], 0.8, 0.3, random), last + 0.02, 0.3);
    return out;
}

Signal pair_missed_jingle()
{
    SeededRandom random(0x75686f68);
    // "uh" (a short open vowel), a glottal stop, then a longer rounded "oh"
    // that slides down, pitched high like a cartoon voice.
    const std::vector<VoicePoint> contour{
        {0.00, 392, 720, 1250, 2700, 0.0}, {0.03, 392, 740, 1260, 2700, 1.0}, {0.20, 380, 720, 1240, 2700, 0.9},
        {0.24, 370, 700, 1200, 2700, 0.0}, {0.30, 330, 560, 1000, 2600, 0.0}, {0.34, 330, 540, 950, 2600, 1.0},
        {0.55, 300, 480, 850, 2550, 0.85}, {0.72, 262, 450, 800, 2500, 0.0},
    };
    VoiceCharacter voice_of_a_cartoon;
    voice_of_a_cartoon.breath = 0.08;
    voice_of_a_cartoon.brightness = 0.7;
    voice_of_a_cartoon.vibrato_depth = 0.012;
    voice_of_a_cartoon.vibrato_rate = 6;
    return voice(contour, voice_of_a_cartoon, random);
}

} // namespace brontolex::sound
