// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include <span>

namespace brontolex {

// The desktop icon at size x size pixels: the window icon's dinosaur head
// drawn afresh at that size, on a purple square with rounded corners.
QImage paint_desktop_icon(int size);

// Writes folder/hicolor/<size>x<size>/apps/<name>.png for each size, the
// layout of the freedesktop icon theme. On failure prints what went wrong on
// standard error and returns false.
bool write_desktop_icons(const QString &folder, const QString &name, std::span<const int> sizes);

} // namespace brontolex
