// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The match game's eight cards. A card is one dinosaur: its two faces are a
// pair, and everything the program knows of it is one row of card_table.
// The two match sounds belong to a turn, not to a card, so a card has none.

namespace brontolex {

// In the order the match window makes its card arrays.
enum class Card {
    tyrannosaurus,
    stegosaurus,
    ankylosaurus,
    troodon,
    triceratops,
    diplodocus,
    carnosaur,
    avimimus,
};

struct CardRow
{
    Card card;
    // The design name of its card array: the objectName of its four boxes.
    std::string_view name;
    // What a screen reader calls its face.
    std::string_view species;
    // Its face, compiled in under ":/match/"; the build's list of card
    // pictures (assets/CMakeLists.txt) is checked against this column.
    std::string_view picture;
};

inline constexpr std::array<CardRow, 8> card_table{{
    {Card::tyrannosaurus, "tyr", "Tyrannosaurus", "tyr.bmp"},
    {Card::stegosaurus, "steg", "Stegosaurus", "steg.bmp"},
    {Card::ankylosaurus, "ankly", "Ankylosaurus", "ankly.bmp"},
    {Card::troodon, "troo", "Troodon", "troo.bmp"},
    {Card::triceratops, "tricer", "Triceratops", "tricer.bmp"},
    {Card::diplodocus, "diplo", "Diplodocus", "diplo.bmp"},
    {Card::carnosaur, "carn", "Carnosaur", "carn.bmp"},
    {Card::avimimus, "avim", "Avimimus", "avim.bmp"},
}};

// The card's place in card_table and in every array kept in its order.
constexpr std::size_t card_index(Card card)
{
    return std::size_t(card);
}

constexpr const CardRow &card_row(Card card)
{
    return card_table[card_index(card)];
}

// The card whose card array has the design name `name`, compared as exact
// text; none for any other name.
constexpr std::optional<Card> card_named(std::string_view name)
{
    for (const CardRow &row : card_table) {
        if (row.name == name)
            return row.card;
    }
    return std::nullopt;
}

constexpr bool card_table_in_card_order()
{
    for (std::size_t i = 0; i < card_table.size(); ++i) {
        if (card_index(card_table[i].card) != i)
            return false;
    }
    return true;
}
static_assert(card_table_in_card_order(), "card_table lists every card once, in the order of Card");

} // namespace brontolex
