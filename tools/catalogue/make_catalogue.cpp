// make_catalogue <species.tsv> <dino.txt>
//
// Writes the program's catalogue file from the species table, or refuses the
// table with one line per fault and writes nothing.

#include "tools/catalogue/catalogue_writer.h"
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
    if (arguments.size() != 3) {
        err << "usage: make_catalogue <species.tsv> <output dino.txt>\n";
        return 2;
    }
    const QString table_path = arguments[1];
    const QString output_path = arguments[2];

    // A refused table must not leave last time's catalogue behind, where it
    // would pass for the result of this one.
    auto fail = [&](const QString &message) {
        err << message << '\n';
        QFile::remove(output_path);
        return 1;
    };

    QFile table_file(table_path);
    if (!table_file.open(QIODevice::ReadOnly))
        return fail(u"%1: cannot be read: %2"_s.arg(table_path, table_file.errorString()));
    const SpeciesTable table = read_species_table(table_file.readAll(), QFileInfo(table_path).fileName());

    for (const QString &warning : table.warnings)
        err << u"warning: "_s << warning << '\n';
    if (!table.errors.isEmpty()) {
        return fail(table.errors.join(u'\n')
                    + u"\n%1: refused, %2 not written"_s.arg(QFileInfo(table_path).fileName(), output_path));
    }

    QSaveFile output(output_path);
    if (!output.open(QIODevice::WriteOnly))
        return fail(u"%1: cannot be written: %2"_s.arg(output_path, output.errorString()));
    output.write(catalogue_file_bytes(table.rows));
    if (!output.commit())
        return fail(u"%1: cannot be written: %2"_s.arg(output_path, output.errorString()));
    return 0;
}
