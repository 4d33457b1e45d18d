// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/random_source.h"

#include <chrono>

namespace brontolex {

void ClockSeededRandom::reseed_from_clock()
{
    // Nanoseconds, so two reseeds in quick succession still differ.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

double ClockSeededRandom::next()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

} // namespace brontolex
