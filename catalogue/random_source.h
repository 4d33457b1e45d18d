// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

namespace brontolex {

// Where the program's chance comes from: numbers uniform in [0, 1), and a
// reseed from the clock wherever the program asks for one. Tests hand in a
// source that gives the numbers they need.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed_from_clock() = 0;
    virtual double next() = 0;
};

class ClockSeededRandom final : public RandomSource
{
public:
    void reseed_from_clock() override;
    double next() override;

private:
    std::mt19937_64 engine_;
};

} // namespace brontolex
