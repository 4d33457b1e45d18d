// SPDX-License-Identifier: GPL-3.0-or-later
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace brontolex::sound {

namespace {

// The analogue filters behind BS.1770's 48 kHz table, worked back from it:
// with s in units of the corner frequency w0,
//   shelf      H(s) = (Vh s^2 + Vb s/Q + 1) / (s^2 + s/Q + 1)
//   high-pass  H(s) = g s^2 / (s^2 + s/Q + 1)
// The table's high-pass has the numerator 1, -2, 1 as it stands, which
// leaves it a pass-band gain g of 1.005 (+0.04 dB); the -0.691 dB in the
// loudness formula was set with that gain in, so it stays in at every rate.
constexpr double shelf_frequency = 1681.974450955533;
constexpr double shelf_gain_db = 3.999843853973347;
constexpr double shelf_q = 0.7071752369554196;
constexpr double shelf_mid_exponent = 0.4996667741545416; // Vb = Vh^this
constexpr double high_pass_frequency = 38.13547087602444;
constexpr double high_pass_q = 0.5003270373238773;
constexpr double high_pass_gain = 1.0049948987146884;

// Full scale is a mean square of 1 less this, so that a full-scale sine at
// 997 Hz, which K-weighting lifts by 0.691 dB, reads -3.01.
constexpr double offset_db = -0.691;
constexpr double absolute_gate = -70; // LUFS
constexpr double relative_gate = -10; // LU under the loudness of the blocks over the absolute gate

// The bilinear transform with its frequency warped to meet the analogue
// filter's exactly at the corner: s = (1 - z^-1) / (K (1 + z^-1)), where
// K = tan(pi f0 / rate).
double warped(double frequency, double sample_rate)
{
    return std::tan(std::numbers::pi * frequency / sample_rate);
}

class Filter
{
public:
    explicit Filter(const FilterCoefficients &c)
        : c(c)
    { }

    double process(double x)
    {
        // Transposed direct form II: two state values, good in doubles at
        // a corner as low as the high-pass's.
        const double y = c.b0 * x + s1;
        s1 = c.b1 * x - c.a1 * y + s2;
        s2 = c.b2 * x - c.a2 * y;
        return y;
    }

private:
    FilterCoefficients c;
    double s1 = 0, s2 = 0;
};

double loudness_of(double mean_square)
{
    return offset_db + 10 * std::log10(mean_square);
}

double mean_square_of(double loudness)
{
    return std::pow(10.0, (loudness - offset_db) / 10);
}

template <typename Sample>
std::optional<double> measure(std::span<const Sample> samples, int sample_rate, double full_scale)
{
    const KWeighting weights = k_weighting(sample_rate);
    Filter shelf(weights.shelf);
    Filter high_pass(weights.high_pass);

    // The blocks overlap by three quarters, so each is four steps of 100 ms
    // and the energy is summed once a step.
    const auto step = static_cast<std::size_t>(std::lround(sample_rate / 10.0));
    const std::size_t block = 4 * step;
    std::vector<double> step_energy;
    step_energy.reserve(samples.size() / step);
    double energy = 0;
    std::size_t in_step = 0;
    for (const Sample sample : samples) {
        const double y = high_pass.process(shelf.process(static_cast<double>(sample) / full_scale));
        energy += y * y;
        if (++in_step == step) {
            step_energy.push_back(energy);
            energy = 0;
            in_step = 0;
        }
    }

    std::vector<double> blocks; // mean square of each block
    for (std::size_t first = 0; first + 4 <= step_energy.size(); ++first) {
        const double sum =
            step_energy[first] + step_energy[first + 1] + step_energy[first + 2] + step_energy[first + 3];
        blocks.push_back(sum / static_cast<double>(block));
    }

    const auto mean_over = [&blocks](double gate) {
        double sum = 0;
        std::size_t count = 0;
        for (const double z : blocks) {
            if (z > gate) {
                sum += z;
                ++count;
            }
        }
        return count == 0 ? std::optional<double>() : std::optional<double>(sum / static_cast<double>(count));
    };

    const double absolute = mean_square_of(absolute_gate);
    const auto over_absolute = mean_over(absolute);
    if (!over_absolute)
        return std::nullopt;
    const double relative = mean_square_of(loudness_of(*over_absolute) + relative_gate);
    // The relative gate is above the absolute one, since the mean is over
    // blocks that all passed that; so one comparison does for both.
    return loudness_of(*mean_over(std::max(absolute, relative)));
}

} // namespace

KWeighting k_weighting(double sample_rate)
{
    KWeighting weights{};

    const double k = warped(shelf_frequency, sample_rate);
    const double vh = std::pow(10.0, shelf_gain_db / 20);
    const double vb = std::pow(vh, shelf_mid_exponent);
    const double a0 = 1 + k / shelf_q + k * k;
    weights.shelf = {
        (vh + vb * k / shelf_q + k * k) / a0, 2 * (k * k - vh) / a0,
        (vh - vb * k / shelf_q + k * k) / a0, 2 * (k * k - 1) / a0,
        (1 - k / shelf_q + k * k) / a0,
    };

    const double kh = warped(high_pass_frequency, sample_rate);
    const double ah = 1 + kh / high_pass_q + kh * kh;
    weights.high_pass = {
        high_pass_gain / ah,
        -2 * high_pass_gain / ah,
        high_pass_gain / ah,
        2 * (kh * kh - 1) / ah,
        (1 - kh / high_pass_q + kh * kh) / ah,
    };
    return weights;
}

std::optional<double> integrated_loudness(std::span<const float> samples, int sample_rate)
{
    return measure(samples, sample_rate, 1.0);
}

std::optional<double> integrated_loudness(std::span<const std::int16_t> samples, int sample_rate)
{
    return measure(samples, sample_rate, 32768.0);
}

} // namespace brontolex::sound
