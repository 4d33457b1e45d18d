// SPDX-License-Identifier: GPL-3.0-or-later
#include "framing.h"

#include <algorithm>

namespace brontolex::pictures {

QTransform place_in_picture(const SpeciesLook &look, const QRectF &bounds)
{
    constexpr qreal margin = 7;
    const qreal width_fit = (picture_width - 2 * margin) / bounds.width();
    const qreal height_fit = (ground_line - margin) / -bounds.top();
    // A giant keeps its head in the frame and lets its tail run off the far
    // edge; a small animal shrinks below its fit.
    const qreal scale =
        look.frame > 1 ? std::min(width_fit * look.frame, height_fit) : std::min(width_fit, height_fit) * look.frame;
    const qreal mirror = look.faces_left ? -1 : 1;
    qreal centre_x = picture_width / 2.0;
    if (bounds.width() * scale > picture_width - 2 * margin)
        centre_x = picture_width / 2.0 + mirror * (picture_width / 2.0 - margin - bounds.width() * scale / 2);
    else if (look.companion != Companion::none)
        centre_x -= mirror * picture_width * 0.1; // room ahead for what it chases
    return QTransform()
        .translate(centre_x, ground_line)
        .scale(mirror * scale, scale)
        .translate(-bounds.center().x(), 0);
}

} // namespace brontolex::pictures
