// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/cards.h"

#include <array>

// The match window's fixed tables. Each card array is four boxes: index 0
// and 1 are the two faces of one card, 2 and 3 their backs (back 2 covers
// face 0, back 3 covers face 1).

namespace brontolex {

struct CardSpot
{
    Card card;
    int face; // 0 or 1
    int left;
    int top;
};

// Where the cards lie in a new window, before the first deal.
inline constexpr std::array<CardSpot, 16> design_layout{{
    {Card::troodon, 0, 20, 40},
    {Card::ankylosaurus, 1, 100, 40},
    {Card::triceratops, 0, 180, 40},
    {Card::triceratops, 1, 260, 40},
    {Card::tyrannosaurus, 0, 20, 100},
    {Card::diplodocus, 1, 100, 100},
    {Card::carnosaur, 0, 180, 100},
    {Card::carnosaur, 1, 260, 100},
    {Card::diplodocus, 0, 20, 160},
    {Card::tyrannosaurus, 1, 100, 160},
    {Card::avimimus, 0, 180, 160},
    {Card::avimimus, 1, 260, 160},
    {Card::ankylosaurus, 0, 20, 220},
    {Card::troodon, 1, 100, 220},
    {Card::stegosaurus, 0, 180, 220},
    {Card::stegosaurus, 1, 260, 220},
}};

// The order a deal shows the backs again, back 2 then 3 of each.
inline constexpr std::array<Card, 8> deal_cover_order{
    Card::ankylosaurus,  Card::carnosaur, Card::troodon,     Card::diplodocus,
    Card::tyrannosaurus, Card::avimimus,  Card::stegosaurus, Card::triceratops,
};

// The order a new card back is given to the backs, back 2 then 3 of each.
inline constexpr std::array<Card, 8> card_back_order{
    Card::ankylosaurus, Card::triceratops, Card::carnosaur,   Card::tyrannosaurus,
    Card::diplodocus,   Card::avimimus,    Card::stegosaurus, Card::troodon,
};

// The order a missed pair's cards are looked up to cover them again.
inline constexpr std::array<Card, 8> miss_cover_order{
    Card::triceratops, Card::ankylosaurus,  Card::carnosaur, Card::avimimus,
    Card::diplodocus,  Card::tyrannosaurus, Card::troodon,   Card::stegosaurus,
};

} // namespace brontolex
