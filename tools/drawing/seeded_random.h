// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace brontolex {

// The one source of chance for every generator: SplitMix64 with its own
// mapping to numbers, so a seed gives the same sequence on every machine and
// standard library (std's distributions and std::shuffle promise no sequence).
class SeededRandom
{
public:
    explicit SeededRandom(std::uint64_t seed)
        : state(seed)
    { }

    // A seed from a name, so a picture's chance follows its file name.
    static SeededRandom for_name(std::string_view name)
    {
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return SeededRandom(hash);
    }

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1), from the top 53 bits.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * uniform(); }
    // A whole number in [0, count); count must be above 0.
    std::uint32_t below(std::uint32_t count) { return static_cast<std::uint32_t>((next() >> 32) * count >> 32); }
    // True with the given chance.
    bool chance(double probability) { return uniform() < probability; }
    // White noise sample in [-1, 1).
    float noise() { return static_cast<float>(2.0 * uniform() - 1.0); }

    // Two sources are equal when they will give the same numbers from now on.
    bool operator==(const SeededRandom &) const = default;

private:
    std::uint64_t state;
};

} // namespace brontolex
