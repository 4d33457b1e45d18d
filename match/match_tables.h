// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The match window's fixed tables. Each card array is four boxes: index 0
// and 1 are the two faces of one dinosaur, 2 and 3 their backs (back 2 covers
// face 0, back 3 covers face 1).

namespace brontolex {

// The card arrays in the order the window makes them; the name is also the
// name of the face picture, ":/match/<name>.bmp".
inline constexpr std::array<std::string_view, 8> card_arrays{
    "tyr", "steg", "ankly", "troo", "tricer", "diplo", "carn", "avim",
};

// What a screen reader calls the dinosaur on each array's faces: the face box
// is what a player sees once its back is gone.
struct CardSpecies
{
    std::string_view array;
    std::string_view species;
};

inline constexpr std::array<CardSpecies, 8> card_species{{
    {"tyr", "Tyrannosaurus"}, {"steg", "Stegosaurus"}, {"ankly", "Ankylosaurus"}, {"troo", "Troodon"},
    {"tricer", "Triceratops"}, {"diplo", "Diplodocus"}, {"carn", "Carnosaur"},   {"avim", "Avimimus"},
}};

struct CardSpot
{
    std::string_view array;
    int card; // 0 or 1
    int left;
    int top;
};

// Where the cards lie in a new window, before the first deal.
inline constexpr std::array<CardSpot, 16> design_layout{{
    {"troo", 0, 20, 40},   {"ankly", 1, 100, 40},  {"tricer", 0, 180, 40}, {"tricer", 1, 260, 40},
    {"tyr", 0, 20, 100},   {"diplo", 1, 100, 100}, {"carn", 0, 180, 100},  {"carn", 1, 260, 100},
    {"diplo", 0, 20, 160}, {"tyr", 1, 100, 160},   {"avim", 0, 180, 160},  {"avim", 1, 260, 160},
    {"ankly", 0, 20, 220}, {"troo", 1, 100, 220},  {"steg", 0, 180, 220},  {"steg", 1, 260, 220},
}};

// The order a deal shows the backs again, back 2 then 3 of each.
inline constexpr std::array<std::string_view, 8> deal_cover_order{
    "ankly", "carn", "troo", "diplo", "tyr", "avim", "steg", "tricer",
};

// The order a new card back is given to the backs, back 2 then 3 of each.
inline constexpr std::array<std::string_view, 8> card_back_order{
    "ankly", "tricer", "carn", "tyr", "diplo", "avim", "steg", "troo",
};

// The order a missed pair's names are looked up to cover the cards again.
inline constexpr std::array<std::string_view, 8> miss_cover_order{
    "tricer", "ankly", "carn", "avim", "diplo", "tyr", "troo", "steg",
};

} // namespace brontolex
