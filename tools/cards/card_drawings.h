// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/drawing/seeded_random.h"

#include <array>
#include <span>
#include <string_view>

class QPainter;

// Which painting makes which card. The match window's faces and design back
// are named by the resource names the build hands over; the card backs the
// Card Back menu offers are named by their menu item in catalogue/card_backs.h.

namespace brontolex::cards {

using CardPainter = void (*)(QPainter& painter, SeededRandom& random);

struct CardDrawing
{
    std::string_view name;
    CardPainter paint;
};

// The card faces.
void paint_tyrannosaur(QPainter& painter, SeededRandom& random);
void paint_stegosaur(QPainter& painter, SeededRandom& random);
void paint_ankylosaur(QPainter& painter, SeededRandom& random);
void paint_troodon(QPainter& painter, SeededRandom& random);
void paint_triceratops(QPainter& painter, SeededRandom& random);
void paint_diplodocus(QPainter& painter, SeededRandom& random);
void paint_carnotaurus(QPainter& painter, SeededRandom& random);
void paint_avimimus(QPainter& painter, SeededRandom& random);
// The backs.
void paint_design_back(QPainter& painter, SeededRandom& random);
void paint_tree_back(QPainter& painter, SeededRandom& random);
void paint_triceratops_back(QPainter& painter, SeededRandom& random);
void paint_spitter_back(QPainter& painter, SeededRandom& random);

inline constexpr std::array<CardDrawing, 9> match_drawings{{
    {"tyr.bmp", paint_tyrannosaur},
    {"steg.bmp", paint_stegosaur},
    {"ankly.bmp", paint_ankylosaur},
    {"troo.bmp", paint_troodon},
    {"tricer.bmp", paint_triceratops},
    {"diplo.bmp", paint_diplodocus},
    {"carn.bmp", paint_carnotaurus},
    {"avim.bmp", paint_avimimus},
    {"back.bmp", paint_design_back},
}};

inline constexpr std::array<CardDrawing, 3> card_back_drawings{{
    {"cardtree", paint_tree_back},
    {"cardtri", paint_triceratops_back},
    {"cardspit", paint_spitter_back},
}};

inline const CardDrawing* find_drawing(std::span<const CardDrawing> drawings, std::string_view name)
{
    for (const CardDrawing& drawing : drawings)
        if (drawing.name == name)
            return &drawing;
    return nullptr;
}

} // namespace brontolex::cards
