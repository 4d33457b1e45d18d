#pragma once

#include <QImage>
#include <QString>

namespace brontolex {

// Reads a BMP picture of the program folder. A file that is missing, empty,
// no BMP, cut short or claims a size no picture of the program has gives a
// null image and one sentence in a user's words naming it, such as "The
// species picture anch.bmp is damaged (it ends early)." `what` says what
// the picture is for ("species picture", "card back"), `name` is the file's
// name as the user knows it.
QImage read_picture_file(const QString &path, const QString &what, const QString &name, QString *error);

} // namespace brontolex
