// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace brontolex {

// Reads a BMP picture of the program folder. A file that is missing, empty,
// no BMP Qt's reader takes, run-length coded, cut short or claims a size no
// picture of the program has gives a null image and one sentence in a user's
// words naming it, such as "The species picture anch.bmp is damaged (it ends
// early)." A picture it does give is the one Qt's reader gives. `what` says
// what the picture is for ("species picture", "card back"), `name` is the
// file's name as the user knows it.
//
// On a screen with more than one device pixel per logical pixel (the
// window's devicePixelRatioF()) the twice-as-large drawing beside the file,
// "anch@2x.bmp", is read instead and carries a device pixel ratio of 2, so it
// takes the 1x picture's logical size. Where there is none the 1x file is
// read; at ratio 1 only the 1x file is ever touched.
QImage read_picture_file(const QString &path, const QString &what, const QString &name, QString *error,
                         qreal device_pixel_ratio = 1);

// A picture compiled into the program (":/design/title.bmp", "match:tyr.bmp"),
// chosen the same way as read_picture_file chooses.
QPixmap read_resource_picture(const QString &path, qreal device_pixel_ratio);

// The BMPs the program's generators write (uncompressed, 4 or 8 bits through
// a palette or 24 bits a pixel, with an information header of 40, 64, 108 or
// 124 bytes and the pixels after the palette), decoded straight into the
// window's pixel format, exactly as Qt's reader decodes them. Qt's reader
// would first look through every image plugin installed and then convert the
// palette. Any other BMP, or one whose numbers do not add up, gives a null
// image and is left to Qt's reader.
QImage decode_plain_bmp(const QByteArray &bytes);

// A compiled-in picture as a window icon, with its twice-as-large drawing
// where there is one.
QIcon read_resource_icon(const QString &path);

} // namespace brontolex
