// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/deal.h"

#include "catalogue/random_source.h"

#include <algorithm>

namespace brontolex {

namespace {

// The whole part of 4 r. A source is meant to stay below 1; one that reaches
// it must still not deal a card off the table.
int quarter(double r)
{
    return std::clamp(int(4 * r), 0, 3);
}

} // namespace

Deal draw_deal(RandomSource &random)
{
    Deal deal;
    std::array<std::array<bool, 4>, 4> taken{};
    for (CardCell &cell : deal) {
        do {
            // Column first, then row, on every attempt.
            cell.column = quarter(random.next());
            cell.row = quarter(random.next());
        } while (taken[cell.column][cell.row]);
        taken[cell.column][cell.row] = true;
    }
    return deal;
}

} // namespace brontolex
