#pragma once

#include <QFont>

namespace brontolex {

// The program's informal rounded face at a design size in points. Where
// "Comic Sans MS" is not installed, Comic Neue stands in for it.
QFont design_font(double point_size, bool bold = false);

// Registers the stand-in face; call once before any window is made.
void install_font_substitutes();

} // namespace brontolex
