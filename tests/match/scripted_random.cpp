// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_random.h"

namespace brontolex::test {

QList<double> ScriptedRandom::cells(const QList<QPoint> &cells)
{
    QList<double> numbers;
    for (QPoint cell : cells)
        numbers << (cell.x() + 0.5) / 4 << (cell.y() + 0.5) / 4;
    return numbers;
}

double ScriptedRandom::next()
{
    if (used_ < numbers_.size())
        return numbers_[used_++];
    // Filler draws still count in used(), so a test can tell whether a deal went past its script.
    ++used_;
    // Each pair of filler draws names one cell: filler_ 10 gives cell 5, so column draw (1 + 0.5)
    // / 4 = 0.375, then filler_ 11 gives its row, also 0.375.
    const int cell = (filler_ / 2) % 16;
    const double number = filler_ % 2 == 0 ? (cell % 4 + 0.5) / 4 : (cell / 4 + 0.5) / 4;
    ++filler_;
    return number;
}

} // namespace brontolex::test
