// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace brontolex {

class RandomSource;

// One deal position: which card of which array it places.
struct DealSlot
{
    std::string_view array;
    int card; // 0 or 1: face 0 with back 2, or face 1 with back 3
};

// Deal positions 1 to 16, in the order the deal places them.
inline constexpr std::array<DealSlot, 16> deal_slots{{
    {"ankly", 0},  {"ankly", 1},  {"tricer", 0}, {"tricer", 1},
    {"carn", 0},   {"carn", 1},   {"tyr", 0},    {"tyr", 1},
    {"diplo", 0},  {"diplo", 1},  {"avim", 0},   {"avim", 1},
    {"steg", 0},   {"steg", 1},   {"troo", 0},   {"troo", 1},
}};

// A cell of the 4 x 4 table, and where a card in it lies on the window.
struct CardCell
{
    int column = 0;
    int row = 0;

    constexpr int left() const { return 80 * column + 20; }
    constexpr int top() const { return 60 * row + 40; }
    friend constexpr bool operator==(CardCell, CardCell) = default;
};

// The cells of one deal, entry p - 1 for deal position p.
using Deal = std::array<CardCell, 16>;

// Places the sixteen cards: for each position in turn, draw a column and then
// a row from the source until the cell is free.
Deal draw_deal(RandomSource &random);

} // namespace brontolex
