// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/design_font.h"

#include <QStringList>

#include <cmath>

namespace brontolex {

double whole_pixel_points(double point_size)
{
    // One pixel is three quarters of a point at 96 dots per inch.
    return std::round(point_size * 4.0 / 3.0) * 0.75;
}

QFont design_font(double point_size, bool bold)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(whole_pixel_points(point_size));
    font.setBold(bold);
    // Glyphs on whole pixels, as the sizes are: each glyph is drawn once per
    // face instead of once for every quarter-pixel position it falls on.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void install_font_substitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans")});
}

} // namespace brontolex
