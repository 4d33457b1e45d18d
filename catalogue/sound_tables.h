// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The sounds that are not a species' own: the ambient sounds the main window
// plays at random, and the two sounds of the match game.

namespace brontolex {

// The ambient timer draws k from 0 to 9; k = 1 to 9 picks row k - 1, and
// k = 0 keeps the sound chosen last.
inline constexpr std::array<std::string_view, 9> ambient_sounds{
    "rand1.wav", "rand2.wav", "rand3.wav", "rand4.wav", "rand5.wav", "rand6.wav", "rand7.wav", "rand8.wav", "rand9.wav",
};

inline constexpr std::string_view pair_found_sound = "win.wav";
inline constexpr std::string_view pair_missed_sound = "uhoh.wav";

} // namespace brontolex
