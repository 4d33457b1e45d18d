// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// The fixed texts of the three era boxes of the time-line panel. Every line
// but the last ends in a space, and every line, the last too, in a carriage
// return and line feed. Each line fits the box without wrapping, and a number
// stays on the line of what it counts.

namespace brontolex {

inline constexpr QStringView triassic_era_text = u"The Triassic Period began 252 million years ago and lasted \r\n"
                                                 u"for 51 million years. This time period is considered the Dawn \r\n"
                                                 u"or the beginning of the Age of Dinosaurs. The Earth was very \r\n"
                                                 u"different than it is now, in fact there was only one \r\n"
                                                 u"continent, called Pangea. Pangea was made up of all the \r\n"
                                                 u"continents we have today, except that they were all pushed \r\n"
                                                 u"together to form what looked like a giant island surrounded \r\n"
                                                 u"by water! It was hot and mostly dry back then, with deserts \r\n"
                                                 u"far inland. Ferns and conifers grew where there was water.\r\n";

inline constexpr QStringView jurassic_era_text = u"The Jurassic Period started 201 million years ago and \r\n"
                                                 u"lasted for 56 million years. During this time the giant \r\n"
                                                 u"island called Pangea began to break apart. Although that \r\n"
                                                 u"might seem disastrous, it happened over millions of years, so \r\n"
                                                 u"the Dinosaurs would never have noticed. The Jurassic period \r\n"
                                                 u"was the time when dinosaurs were rulers of the Earth.\r\n";

inline constexpr QStringView cretaceous_era_text = u"The Cretaceous Period started 145 million years ago and \r\n"
                                                   u"lasted for 79 million years. The Dinosaur Age ended with it, \r\n"
                                                   u"66 million years ago. By then the pieces of Pangea looked \r\n"
                                                   u"more like the continents we know today.    \r\n";

} // namespace brontolex
