// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/map_projection.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

namespace brontolex {

// One row of the species table: one record of the catalogue, before its map
// markers are worked out.
struct SpeciesRow
{
    int line = 0; // in the table, for messages
    QString id;
    QString name;
    QString pronunciation;
    QString meaning;
    QString order;
    QString family;
    QString period_code;
    QString location;
    int length_ft = 0;
    FossilSite site1;
    FossilSite site2;
    // Where the markers are drawn: where the sites project, until a site on
    // a coast is moved onto the map's land.
    MarkerPosition marker1;
    MarkerPosition marker2;
    QString description;
    QString uncertain; // notes for the table's editors; never written out
};

// The species table as read. A table with errors must not be written out:
// every error names the table's line, the row (id and name) and the column.
// Warnings name a row that will be written, but may disappoint a reader.
struct SpeciesTable
{
    std::vector<SpeciesRow> rows;
    QStringList errors;
    QStringList warnings;
};

// Reads the tab-separated species table. source_name starts every message,
// as a compiler names the file it complains about.
SpeciesTable read_species_table(QByteArrayView source, const QString &source_name);

// The description of the last record is read only this far.
int shown_description_length(int record);

} // namespace brontolex
