// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_field.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace brontolex {

// The shuffle and the lattice values draw from one engine seeded with seed, so a seed always gives
// the same field.
RandomField::RandomField(std::uint32_t seed)
{
    SeededRandom engine(seed);
    std::array<std::uint8_t, 256> order{};
    std::iota(order.begin(), order.end(), std::uint8_t{0});
    // Fisher-Yates by hand: std::shuffle's draws are not fixed by the standard.
    for (std::size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[engine.below(static_cast<std::uint32_t>(i + 1))]);
    // The second half repeats the first, so the table holds the 256 shuffled bytes twice.
    for (std::size_t i = 0; i < permutation_.size(); ++i)
        permutation_[i] = order[i % order.size()];
    for (double &value : values_)
        value = engine.uniform();
}

double RandomField::lattice(int x, int y) const
{
    // Masking both steps with & 255 keeps every index in range, also for negative coordinates, and
    // makes the field repeat every 256 cells.
    return values_[permutation_[(permutation_[x & 255] + y) & 255]];
}

double RandomField::noise(double x, double y) const
{
    const double cell_x = std::floor(x);
    const double cell_y = std::floor(y);
    const int ix = static_cast<int>(cell_x);
    const int iy = static_cast<int>(cell_y);
    // 6t^5 - 15t^4 + 10t^3: 0 at t 0 and 1 at t 1 with zero slope at both ends, so neighbouring
    // cells meet without creases; t 0.5 gives 0.5.
    const auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double fx = fade(x - cell_x);
    const double fy = fade(y - cell_y);
    const double top = std::lerp(lattice(ix, iy), lattice(ix + 1, iy), fx);
    const double bottom = std::lerp(lattice(ix, iy + 1), lattice(ix + 1, iy + 1), fx);
    return std::lerp(top, bottom, fy);
}

double RandomField::fbm(double x, double y, int octaves) const
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // The offset keeps the octaves from lining up at the origin.
        sum += weight * noise(x + octave * 17.31, y - octave * 9.73);
        total += weight;
        weight *= 0.5;
        x *= 2;
        y *= 2;
    }
    // Dividing by the summed weights makes the result a weighted average of noise values, so it
    // stays in noise's range; three octaves give a total of 1.75.
    return sum / total;
}

} // namespace brontolex
