// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/drawing/seeded_random.h"

#include <array>
#include <cstdint>

namespace brontolex {

// Smooth value noise on a seeded lattice. Every texture takes its seed from a
// constant, so the pictures come out byte for byte the same on every build.
class RandomField
{
public:
    explicit RandomField(std::uint32_t seed);

    // Smooth noise in [0, 1]; one lattice cell per unit of x and y.
    double noise(double x, double y) const;
    // Octaves of noise summed, each twice as fine and half as strong, in [0, 1].
    double fbm(double x, double y, int octaves) const;

private:
    double lattice(int x, int y) const;

    std::array<std::uint8_t, 512> permutation_{};
    std::array<double, 256> values_{};
};

} // namespace brontolex
