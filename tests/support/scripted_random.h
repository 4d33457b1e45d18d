// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/random_source.h"

#include <QList>
#include <QPoint>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <random>

namespace brontolex::test {

// A random source that gives the numbers a test pins, one per draw: listed
// or queued numbers, or cells, each as a column draw then a row draw,
// (c + 0.5) / 4 and (r + 0.5) / 4. Past the script it offers the sixteen
// cells row by row, over and over, so a deal always ends: a deal with no
// script puts position p in column (p - 1) % 4, row (p - 1) / 4. A test that
// means to give every number itself makes a draw past them a fault instead.
class ScriptedRandom final : public RandomSource
{
public:
    enum class PastTheScript {
        cells_in_order,
        fault, // the test forgot a number: it stops there
    };

    ScriptedRandom() = default;
    explicit ScriptedRandom(QList<double> numbers, PastTheScript past = PastTheScript::cells_in_order)
        : numbers_(std::move(numbers))
        , past_(past)
    { }
    static QList<double> cells(const QList<QPoint> &cells);

    void queue(double number) { numbers_ << number; }
    // Writes each reseed ("reseed") and draw ("draw") into `log`, which may
    // be the wave backend's, so a test sees what happened in what order.
    void write_to(std::shared_ptr<QStringList> log) { log_ = std::move(log); }

    void reseed_from_clock() override;
    double next() override;

    int reseeds() const { return reseeds_; }
    int used() const { return used_; }

private:
    QList<double> numbers_;
    PastTheScript past_ = PastTheScript::cells_in_order;
    std::shared_ptr<QStringList> log_;
    qsizetype next_ = 0; // the next of numbers_ to give
    int used_ = 0;
    int filler_ = 0;
    int reseeds_ = 0;
};

// A seeded generator for runs over many deals; the clock is not asked.
class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed)
        : engine_(seed)
    { }
    void reseed_from_clock() override { }
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void seed(std::uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

} // namespace brontolex::test
