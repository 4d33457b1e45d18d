// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/record_layout.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace brontolex {

inline constexpr auto catalogue_file_name = u"dino.txt";

// The first catalogue_length bytes of the catalogue file, one character per
// byte, exactly as stored: line breaks count as characters and nothing is
// trimmed. A file that cannot be opened or is too short gives no text and a
// sentence for the user in *error.
std::optional<QString> read_catalogue_text(const QString &path, QString *error);

// The field of the record that begins at rec_start (1-based). Past the end
// of the text the field is shorter, or empty; reading never fails.
QString read_field(const QString &catalogue_text, int rec_start, FieldSpec field);

// The name field of each of the 45 records, in record order, 18 characters
// each with their trailing spaces.
QStringList catalogue_names(const QString &catalogue_text);

// The species list keeps its entries in alphabetical order, capitals and
// small letters alike; equal entries are all kept.
bool species_list_less(const QString &a, const QString &b);

} // namespace brontolex
