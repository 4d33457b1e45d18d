// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_random.h"

namespace brontolex::test {

QList<double> ScriptedRandom::cells(const QList<QPoint> &cells)
{
    QList<double> numbers;
    // Cell (2, 1) gives 0.625 and then 0.375, the middle of its quarter of [0, 1) on each axis.
    for (QPoint cell : cells)
        numbers << (cell.x() + 0.5) / 4 << (cell.y() + 0.5) / 4;
    return numbers;
}

void ScriptedRandom::reseed_from_clock()
{
    ++reseeds_;
    if (log_)
        *log_ << QStringLiteral("reseed");
}

double ScriptedRandom::next()
{
    if (log_)
        *log_ << QStringLiteral("draw");
    ++used_;
    // Listed and queued numbers come first, in order. used_ counts every draw, including filler
    // ones.
    if (next_ < numbers_.size())
        return numbers_[next_++];
    if (past_ == PastTheScript::fault)
        qFatal("ScriptedRandom: a draw past the numbers the test gave");
    // Filler draws 0 and 1 give cell 0's column and row, draws 2 and 3 give cell 1's, and so on.
    // After 32 draws it wraps back to cell 0.
    const int cell = (filler_ / 2) % 16;
    const double number = filler_ % 2 == 0 ? (cell % 4 + 0.5) / 4 : (cell / 4 + 0.5) / 4;
    ++filler_;
    return number;
}

} // namespace brontolex::test
