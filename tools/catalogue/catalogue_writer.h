// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/catalogue/species_table.h"

#include <QByteArray>

#include <vector>

namespace brontolex {

// One record of dino.txt for a row that read without errors: record_length
// bytes, fields padded with spaces, ending in a space and CR LF so the file
// opens as one line per species in an editor.
QByteArray catalogue_record(const SpeciesRow &row);

// The whole catalogue file, the records in the rows' order.
QByteArray catalogue_file_bytes(const std::vector<SpeciesRow> &rows);

} // namespace brontolex
