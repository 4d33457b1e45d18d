// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace brontolex {

// One character per byte: bytes above 127 are read as Windows-1252, and the
// five bytes that code page leaves undefined keep their own code point, so a
// text always has exactly as many characters as the file had bytes.
QString from_windows1252(QByteArrayView bytes);

} // namespace brontolex
