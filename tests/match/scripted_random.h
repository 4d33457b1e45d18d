// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/random_source.h"

#include <QList>
#include <QPoint>

#include <cstdint>
#include <random>

namespace brontolex::test {

// A random source that gives the numbers a test pins: each listed cell as a
// column draw then a row draw, (c + 0.5) / 4 and (r + 0.5) / 4, or raw
// numbers. Past the script it offers the sixteen cells row by row, over and
// over, so a deal always ends: a deal with no script puts position p in
// column (p - 1) % 4, row (p - 1) / 4.
class ScriptedRandom : public RandomSource
{
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(QList<double> numbers)
        : numbers_(std::move(numbers))
    {
    }
    static QList<double> cells(const QList<QPoint> &cells);

    void reseed_from_clock() override { ++reseeds_; }
    double next() override;

    int reseeds() const { return reseeds_; }
    int used() const { return used_; }

private:
    QList<double> numbers_;
    int used_ = 0;
    int filler_ = 0;
    int reseeds_ = 0;
};

// A seeded generator for runs over many deals; the clock is not asked.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed)
        : engine_(seed)
    {
    }
    void reseed_from_clock() override {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void seed(std::uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

} // namespace brontolex::test
