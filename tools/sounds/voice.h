// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth.h"
#include "tools/drawing/seeded_random.h"

#include <vector>

// A throat in a few lines: a buzzing source shaped by three formants, as a
// cascade formant synthesiser does it. The roar, the hoot and the "uh-oh"
// all speak through it.

namespace brontolex::sound {

// One moment of a voice; between two points everything glides in a line.
struct VoicePoint
{
    double time;       // seconds
    double pitch;      // Hz
    double f1, f2, f3; // formants, Hz
    double loudness;   // 0 to 1
};

struct VoiceCharacter
{
    double breath = 0.05;         // share of noise in the source
    double roughness = 0.0;       // slow random wobble of the pitch, a growl
    double vibrato_depth = 0.0;   // fraction of the pitch
    double vibrato_rate = 5.0;    // Hz
    double bandwidth_scale = 1.0; // wider formants sound softer and bigger
    double brightness = 0.5;      // 0: a soft, round source; 1: a buzzy one
};

Signal voice(const std::vector<VoicePoint> &contour, const VoiceCharacter &character, SeededRandom &random);

} // namespace brontolex::sound
