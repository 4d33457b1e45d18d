// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace brontolex {

// The name of a picture's twice-as-large drawing, for screens with two device
// pixels to the logical pixel: "@2x" before the file name's extension, the
// name Qt's own lookup tries ("anch.bmp" -> "anch@2x.bmp",
// ":/design/title.bmp" -> ":/design/title@2x.bmp", "match:tyr.bmp" ->
// "match:tyr@2x.bmp"). Only the last part of a path can carry the extension,
// so a dot in a folder's name is left alone; a name without an extension gets
// "@2x" at its end. The picture generators write their drawings under this
// name and the windows read them by it.
QString double_size_name(QStringView name);

} // namespace brontolex
