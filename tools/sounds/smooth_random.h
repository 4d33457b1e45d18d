// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth.h"
#include "tools/drawing/seeded_random.h"

#include <cmath>
#include <numbers>

namespace brontolex::sound {

// A slow random wander between -1 and 1: fresh random targets at a steady
// rate, eased into one another. Gusts, swells and drifts come from it; a
// low-pass on white noise would need a gain tuned to its cut-off.
class SmoothRandom
{
public:
    SmoothRandom(SeededRandom &random, double rate)
        : random(random)
        , step(rate / sample_rate)
    {
        from = random.noise();
        to = random.noise();
    }

    double next()
    {
        position += step;
        if (position >= 1) {
            position -= 1;
            from = to;
            to = random.noise();
        }
        const double ease = 0.5 - 0.5 * std::cos(std::numbers::pi * position);
        return from + (to - from) * ease;
    }

private:
    SeededRandom &random;
    double step;
    double position = 0;
    double from = 0, to = 0;
};

} // namespace brontolex::sound
