// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The fixed texts of the three era boxes of the time-line panel, line by
// line. Every line but the last ends in a space; the lines are joined by a
// carriage return and line feed, and one more ends each text. Each line fits
// the box without wrapping, and a number stays on the line of what it counts.

namespace brontolex {

inline constexpr std::array<std::string_view, 9> triassic_lines{
    "The Triassic Period began 252 million years ago and lasted ",
    "for 51 million years. This time period is considered the Dawn ",
    "or the beginning of the Age of Dinosaurs. The Earth was very ",
    "different than it is now, in fact there was only one ",
    "continent, called Pangea. Pangea was made up of all the ",
    "continents we have today, except that they were all pushed ",
    "together to form what looked like a giant island surrounded ",
    "by water! It was hot and mostly dry back then, with deserts ",
    "far inland. Ferns and conifers grew where there was water.",
};

inline constexpr std::array<std::string_view, 6> jurassic_lines{
    "The Jurassic Period started 201 million years ago and ",
    "lasted for 56 million years. During this time the giant ",
    "island called Pangea began to break apart. Although that ",
    "might seem disastrous, it happened over millions of years, so ",
    "the Dinosaurs would never have noticed. The Jurassic period ",
    "was the time when dinosaurs were rulers of the Earth.",
};

inline constexpr std::array<std::string_view, 4> cretaceous_lines{
    "The Cretaceous Period started 145 million years ago and ",
    "lasted for 79 million years. The Dinosaur Age ended with it, ",
    "66 million years ago. By then the pieces of Pangea looked ",
    "more like the continents we know today.    ",
};

} // namespace brontolex
