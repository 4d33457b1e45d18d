// SPDX-License-Identifier: GPL-3.0-or-later
// make_catalogue <species.tsv> <land.txt> <dino.txt>
//
// Writes the program's catalogue file from the species table, with every map
// marker on the land of the window's map (land.txt is the coastline the map
// is drawn from), or refuses the table with one line per fault and writes
// nothing.

#include "tools/catalogue/catalogue_writer.h"
#include "tools/catalogue/map_land.h"
#include "tools/catalogue/marker_placement.h"
#include "tools/catalogue/species_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

using namespace brontolex;
using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        err << "usage: make_catalogue <species.tsv> <land.txt> <output dino.txt>\n";
        return 2;
    }
    const QString table_path = arguments[1];
    const QString land_path = arguments[2];
    const QString output_path = arguments[3];

    // A refused table must not leave last time's catalogue behind, where it
    // would pass for the result of this one.
    auto fail = [&](const QString &message) {
        err << message << '\n';
        QFile::remove(output_path);
        return 1;
    };

    QFile land_file(land_path);
    if (!land_file.open(QIODevice::ReadOnly))
        return fail(u"%1: cannot be read: %2"_s.arg(land_path, land_file.errorString()));
    QString land_error;
    const std::optional<MapLand> land =
        MapLand::read(land_file.readAll(), QFileInfo(land_path).fileName(), &land_error);
    if (!land)
        return fail(land_error);

    QFile table_file(table_path);
    if (!table_file.open(QIODevice::ReadOnly))
        return fail(u"%1: cannot be read: %2"_s.arg(table_path, table_file.errorString()));
    const QString table_name = QFileInfo(table_path).fileName();
    SpeciesTable table = read_species_table(table_file.readAll(), table_name);
    move_markers_onto_land(table, *land, table_name);

    for (const QString &warning : table.warnings)
        err << u"warning: "_s << warning << '\n';
    if (!table.errors.isEmpty()) {
        return fail(table.errors.join(u'\n') + u"\n%1: refused, %2 not written"_s.arg(table_name, output_path));
    }

    QSaveFile output(output_path);
    if (!output.open(QIODevice::WriteOnly))
        return fail(u"%1: cannot be written: %2"_s.arg(output_path, output.errorString()));
    output.write(catalogue_file_bytes(table.rows));
    if (!output.commit())
        return fail(u"%1: cannot be written: %2"_s.arg(output_path, output.errorString()));
    return 0;
}
