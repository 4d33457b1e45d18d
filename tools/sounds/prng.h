// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace brontolex::sound {

// SplitMix64: tiny, fast and the same numbers on every machine and standard
// library, which std::uniform_real_distribution does not promise.
class Prng
{
public:
    explicit Prng(std::uint64_t seed) : state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double between(double low, double high) { return low + (high - low) * uniform(); }
    // White noise sample in [-1, 1).
    float noise() { return static_cast<float>(2.0 * uniform() - 1.0); }

private:
    std::uint64_t state;
};

} // namespace brontolex::sound
