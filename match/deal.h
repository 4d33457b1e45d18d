// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/cards.h"

#include <array>

namespace brontolex {

class RandomSource;

// One deal position: which face of which card it places.
struct DealSlot
{
    Card card;
    int face; // 0 or 1: face 0 with back 2, or face 1 with back 3
};

// Deal positions 1 to 16, in the order the deal places them.
inline constexpr std::array<DealSlot, 16> deal_slots{{
    {Card::ankylosaurus, 0},
    {Card::ankylosaurus, 1},
    {Card::triceratops, 0},
    {Card::triceratops, 1},
    {Card::carnosaur, 0},
    {Card::carnosaur, 1},
    {Card::tyrannosaurus, 0},
    {Card::tyrannosaurus, 1},
    {Card::diplodocus, 0},
    {Card::diplodocus, 1},
    {Card::avimimus, 0},
    {Card::avimimus, 1},
    {Card::stegosaurus, 0},
    {Card::stegosaurus, 1},
    {Card::troodon, 0},
    {Card::troodon, 1},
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
