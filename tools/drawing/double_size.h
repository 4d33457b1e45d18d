// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace brontolex::pictures {

// The name of a picture's twice-as-large drawing for screens with twice the
// pixels: "anch.bmp" becomes "anch@2x.bmp", the name Qt itself looks for.
inline QString double_size_name(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name + QStringLiteral("@2x") : name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

} // namespace brontolex::pictures
