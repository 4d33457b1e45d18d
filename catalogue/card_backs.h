// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The card-back pictures the match window's Card Back menu offers, by the
// design name of the menu item.

namespace brontolex {

struct CardBack
{
    std::string_view menu_item;
    std::string_view caption;
    std::string_view picture;
};

inline constexpr std::array<CardBack, 3> card_backs{{
    {"cardtri", "Triceratops", "card2.bmp"},
    {"cardtree", "Trees", "card1.bmp"},
    {"cardspit", "Spitter", "card4.bmp"},
}};

} // namespace brontolex
