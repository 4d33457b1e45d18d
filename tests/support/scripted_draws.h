// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/random_source.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace brontolex::test {

// A random source that hands out the numbers a test queues, one per draw, and
// writes each reseed ("reseed") and draw ("draw") into a log, which may be
// the wave backend's, so a test sees what happened in what order. A draw with
// nothing queued is a fault of the test.
class ScriptedDraws final : public RandomSource
{
public:
    explicit ScriptedDraws(std::shared_ptr<QStringList> log)
        : log_(std::move(log))
    {
    }

    void queue(double number) { numbers_ << number; }

    void reseed_from_clock() override { *log_ << QStringLiteral("reseed"); }
    double next() override
    {
        *log_ << QStringLiteral("draw");
        if (numbers_.isEmpty())
            qFatal("ScriptedDraws: a draw nobody queued");
        return numbers_.takeFirst();
    }

private:
    std::shared_ptr<QStringList> log_;
    QList<double> numbers_;
};

} // namespace brontolex::test
