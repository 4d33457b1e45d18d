// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/cards.h"
#include "tools/drawing/seeded_random.h"

#include <array>
#include <span>
#include <string_view>

class QPainter;

// Which painting makes which card. The match window's faces are the cards of
// catalogue/cards.h, asked for by their pictures' names, beside the design
// back; the card backs the Card Back menu offers are named by their menu item
// in catalogue/card_backs.h.

namespace brontolex::cards {

using CardPainter = void (*)(QPainter &painter, SeededRandom &random);

struct CardDrawing
{
    std::string_view name;
    CardPainter paint;
};

// The card faces.
void paint_tyrannosaur(QPainter &painter, SeededRandom &random);
void paint_stegosaur(QPainter &painter, SeededRandom &random);
void paint_ankylosaur(QPainter &painter, SeededRandom &random);
void paint_troodon(QPainter &painter, SeededRandom &random);
void paint_triceratops(QPainter &painter, SeededRandom &random);
void paint_diplodocus(QPainter &painter, SeededRandom &random);
void paint_carnotaurus(QPainter &painter, SeededRandom &random);
void paint_avimimus(QPainter &painter, SeededRandom &random);
// The backs.
void paint_design_back(QPainter &painter, SeededRandom &random);
void paint_tree_back(QPainter &painter, SeededRandom &random);
void paint_triceratops_back(QPainter &painter, SeededRandom &random);
void paint_spitter_back(QPainter &painter, SeededRandom &random);

struct FaceDrawing
{
    Card card;
    CardPainter paint;
};

inline constexpr std::array<FaceDrawing, 8> face_drawings{{
    {Card::tyrannosaurus, paint_tyrannosaur},
    {Card::stegosaurus, paint_stegosaur},
    {Card::ankylosaurus, paint_ankylosaur},
    {Card::troodon, paint_troodon},
    {Card::triceratops, paint_triceratops},
    {Card::diplodocus, paint_diplodocus},
    {Card::carnosaur, paint_carnotaurus},
    {Card::avimimus, paint_avimimus},
}};

// The back a new match window shows, compiled in beside the faces.
inline constexpr CardDrawing design_back_drawing{"back.bmp", paint_design_back};

inline constexpr std::array<CardDrawing, 3> card_back_drawings{{
    {"cardtree", paint_tree_back},
    {"cardtri", paint_triceratops_back},
    {"cardspit", paint_spitter_back},
}};

inline CardPainter find_drawing(std::span<const CardDrawing> drawings, std::string_view name)
{
    for (const CardDrawing &drawing : drawings)
        if (drawing.name == name)
            return drawing.paint;
    return nullptr;
}

// The painting of a picture compiled into the match window: a card's face,
// by the picture's name in card_table, or the design back.
inline CardPainter find_design_drawing(std::string_view picture)
{
    if (picture == design_back_drawing.name)
        return design_back_drawing.paint;
    for (const FaceDrawing &face : face_drawings)
        if (card_row(face.card).picture == picture)
            return face.paint;
    return nullptr;
}

} // namespace brontolex::cards
