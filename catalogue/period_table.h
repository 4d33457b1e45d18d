// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace brontolex {

// The caption of text_time after a record wrote its code into it (a space and
// the two letters), and the period caption that replaces it. There is no row
// for a middle Jurassic or middle Cretaceous code: such a code stays as it is.
struct PeriodRow
{
    std::string_view code_caption;
    std::string_view period_caption;
};

inline constexpr std::array<PeriodRow, 7> period_table{{
    {" LJ", " LATE JURASSIC"},
    {" LT", " LATE TRIASSIC"},
    {" LC", " LATE CRETACEOUS"},
    {" EJ", " EARLY JURASSIC"},
    {" ET", " EARLY TRIASSIC"},
    {" EC", " EARLY CRETACEOUS"},
    {" MT", " MIDDLE TRIASSIC"},
}};

} // namespace brontolex
