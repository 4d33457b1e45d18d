// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/map_projection.h"
#include "catalogue/panel_tables.h"
#include "catalogue/record_layout.h"
#include "tools/catalogue/catalogue_writer.h"
#include "tools/catalogue/map_land.h"
#include "tools/catalogue/marker_placement.h"
#include "tools/catalogue/species_table.h"

#include "tool_run.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace brontolex;
using namespace Qt::StringLiterals;

namespace {

// The header row, as the table's editors see it.
const QStringList table_columns{
    u"id"_s,        u"name"_s,      u"pronunciation"_s, u"meaning"_s,     u"order"_s,
    u"family"_s,    u"period"_s,    u"location"_s,      u"length_ft"_s,   u"site1_lat"_s,
    u"site1_lon"_s, u"site2_lat"_s, u"site2_lon"_s,     u"description"_s, u"uncertain"_s,
};

// Pads an id to at least two digits with a leading zero, so 7 becomes "07" and 45 stays "45". A
// field width of 2 is only a minimum, so 100 would keep all three digits.
QString two_digits(int id)
{
    return u"%1"_s.arg(id, 2, 10, QChar(u'0'));
}

// A species table that reads without a fault: 45 made-up species, every field
// well inside its width, the header on line 1, a comment on line 2, so the
// species with id n stands on line n + 2. Each test spoils one thing.
class FixtureTable
{
public:
    // Fills ids 1 to record_count in order, so rows_[i] always holds the row with id i + 1 until a
    // test moves rows on purpose.
    FixtureTable()
    {
        for (int id = 1; id <= record_count; ++id)
            rows_.append(good_row(id));
    }

    // Values follow table_columns one for one, 15 in all. The name grows from the padded id, so id
    // 7 gives "Sp07saurus", and no two rows share a prefix. Site 1 is the same point as the
    // "Cleveland-Lloyd quarry" row in places_markers_data, whose marker corner is (423, 45). The
    // description is 57 characters and ends with a full stop.
    static QStringList good_row(int id)
    {
        return {two_digits(id),    u"Sp%1saurus"_s.arg(two_digits(id)),
                u"SPEE-shee-us"_s, u"made-up lizard"_s,
                u"SAURISCHIA"_s,   u"CARNOSAURS"_s,
                u"LJ"_s,           u"Testland"_s,
                u"12"_s,           u"39.32"_s,
                u"-110.69"_s,      u"-23.7"_s,
                u"133.88"_s,       u"A made-up animal for the tests. Its text ends a sentence."_s,
                u"invented"_s};
    }

    // Built from good_row, so it gives the name a row starts with, not one changed later with
    // set(); tests that rename a row spell the new name out themselves.
    static QString name(int id) { return good_row(id)[1]; }

    // Ids count from 1, so row(16) is rows_[15]. No range check is made here beyond what QList
    // itself does.
    QStringList &row(int id) { return rows_[id - 1]; }
    // Gives the whole list so a test can drop, swap or append rows, which changes which id stands
    // on which line.
    QList<QStringList> &rows() { return rows_; }

    // Returns the fixture itself so calls chain, as in set(16, "site1_lat", …).set(16,
    // "site1_lon", …).
    FixtureTable &set(int id, const QString &column, const QString &value)
    {
        const qsizetype index = table_columns.indexOf(column);
        // A misspelt column name trips this assert only in builds where Q_ASSERT is active;
        // otherwise index -1 reaches the list below.
        Q_ASSERT(index >= 0);
        row(id)[index] = value;
        return *this;
    }

    QByteArray bytes(const QString &line_end = u"\n"_s) const
    {
        QStringList lines{table_columns.join(u'\t'), u"# made-up species for the tests"_s};
        for (const QStringList &cells : rows_)
            lines.append(cells.join(u'\t'));
        // The line end also follows the last row, so the file ends with a complete line in both
        // the "\n" and the "\r\n" cases.
        return (lines.join(line_end) + line_end).toUtf8();
    }

private:
    // One list of cells per species. A row may hold fewer or more cells than table_columns when a
    // test cuts or splits it.
    QList<QStringList> rows_;
};

// Where a message about the species with this id begins.
QString place(int id, const QString &name)
{
    // The first arg() fills %1 with the line number and the second fills %2 and %3. For id 16 this
    // gives "fixture.tsv:18: 16 Sp16saurus", the same prefix the reader writes.
    return u"fixture.tsv:%1: %2 %3"_s.arg(id + 2).arg(two_digits(id), name);
}

// "fixture.tsv" is never opened. It only names the source at the front of every message the reader
// returns.
SpeciesTable read_fixture(const QByteArray &bytes)
{
    return read_species_table(bytes, u"fixture.tsv"_s);
}

// A file that cannot be opened yields an empty array, so callers cannot tell it from an empty
// file; writes_the_real_table checks that the result is not empty.
QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opened and every byte was written.
bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Takes layout.width bytes starting at layout.offset, counted from zero within the record; near
// the end of a short record mid() returns fewer bytes.
QByteArray field_of(const QByteArray &record, FieldSpec layout)
{
    return record.mid(layout.offset, layout.width);
}

// Copies exactly caption.size() bytes, so the view does not need a terminator and compares byte
// for byte with a record field.
QByteArray caption_text(std::string_view caption)
{
    return QByteArray(caption.data(), qsizetype(caption.size()));
}

brontolex::test::ToolRun run_make_catalogue(const QStringList &arguments)
{
    return brontolex::test::run_tool(QStringLiteral(MAKE_CATALOGUE), arguments, 30'000);
}

// qFatal ends the whole process, so a land source that does not parse stops every remaining test,
// not just the current one.
MapLand read_land(const QByteArray &source)
{
    QString error;
    const std::optional<MapLand> land = MapLand::read(source, u"land.txt"_s, &error);
    if (!land)
        qFatal("%s", qPrintable(error));
    return *land;
}

// The land the window's map is drawn from.
const MapLand &map_land()
{
    // A function-local static, read on the first call and then shared by every test that needs the
    // real map. An unreadable file reaches MapLand::read as empty bytes.
    static const MapLand land = read_land(read_file(QStringLiteral(MAP_LAND)));
    return land;
}

// What the generator does with a table: read it, then move coastal markers ashore.
SpeciesTable place_fixture(const QByteArray &bytes, const MapLand &land)
{
    // Runs the same two steps in the same order as the generator does, so
    // generator_exit_and_output can build its expected file from this result.
    SpeciesTable table = read_fixture(bytes);
    move_markers_onto_land(table, land, u"fixture.tsv"_s);
    return table;
}

// The map's land painted as the background generator paints it: the projected
// rings filled with the odd-even rule, without anti-aliasing, so a pixel is
// land exactly when the child sees green there.
QImage painted_land(const MapLand &land)
{
    // A QRect's right() and bottom() are the last pixels inside it, so adding 1 makes the image
    // just large enough to index every pixel of map_area. Blue stands for sea wherever no ring is
    // filled.
    QImage image(map_area.right() + 1, map_area.bottom() + 1, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainterPath path;
    // With the odd-even rule, a pixel inside both the island ring and the lake ring is covered
    // twice and stays unfilled, so lakes show as sea.
    path.setFillRule(Qt::OddEvenFill);
    for (const std::vector<QPointF> &ring : land.projected_rings())
        path.addPolygon(QPolygonF(QList<QPointF>(ring.begin(), ring.end())));
    QPainter painter(&image);
    // Without anti-aliasing each pixel is either exactly green or exactly blue, which
    // real_markers_lie_on_land depends on when it compares a pixel to QColor(Qt::green).
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Rings that reach past the map rectangle paint nothing outside it, so the space around the
    // map stays blue.
    painter.setClipRect(map_area);
    // No pen, so no outline widens the land beyond the filled area.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::green);
    painter.drawPath(path);
    return image;
}

// A small land for the marker tests: a square island from 1 to 30 degrees
// east and north (window pixels x 504 to 522, y 57 to 76) with a square lake
// from 10 to 20 degrees (x 510 to 515, y 64 to 70).
const QByteArray island_with_a_lake = "# an island\n"
                                      "1 1\n30 1\n30 30\n1 30\n"
                                      "\n"
                                      "10 10\n20 10\n20 20\n10 20\n";

} // namespace

// QtTest runs the slots in the order they are declared. A slot with a _data partner runs once per
// row added there and reads its columns with QFETCH; the others run once.
class TestCatalogueSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checks_each_field_data();
    void checks_each_field();
    void checks_the_table_as_a_whole_data();
    void checks_the_table_as_a_whole();
    void warns_about_a_description_cut_short_data();
    void warns_about_a_description_cut_short();
    void places_markers_data();
    void places_markers();
    void moves_markers_onto_land_data();
    void moves_markers_onto_land();
    void reads_the_land_data();
    void reads_the_land();
    void lays_out_a_record();
    void writes_the_real_table();
    void real_markers_lie_on_land();
    void generator_exit_and_output_data();
    void generator_exit_and_output();
    void generator_is_deterministic();
};

// Each row puts one value into one column of species 16 in an otherwise good fixture. The message
// is a prefix of the single error expected, so wording after it may change freely.
void TestCatalogueSource::checks_each_field_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message"); // how the one error begins; empty: the row is accepted

    const QString row16 = place(16, FixtureTable::name(16));
    // Builds the prefix from row 16's unchanged name, so it only suits columns other than name;
    // the name rows build their prefix with place() and the new name.
    auto refused = [&](const QString &column, const QString &what) {
        return u"%1: field \"%2\" %3"_s.arg(row16, column, what);
    };

    QTest::newRow("good row") << u"name"_s << u"Deinonychus"_s << QString();
    QTest::newRow("notes left empty") << u"uncertain"_s << QString() << QString();

    // Each text field: exactly full fits, one more character is refused.
    QTest::newRow("name fills its field") << u"name"_s << u"Pachycephalosaurus"_s << QString();
    // The reader names the row by the name it holds, so the prefix shows the over-long name
    // itself. "Pachycephalosaurus" is 18 characters and fills the field exactly.
    QTest::newRow("name one too long") << u"name"_s << u"Pachycephalosauruss"_s
                                       << place(16, u"Pachycephalosauruss"_s)
                                              + uR"(: field "name" is 19 characters, at most 18 fit)"_s;
    QTest::newRow("pronunciation fills its field") << u"pronunciation"_s << u"PAK-i-SEF-a-lo-SOR-us"_s << QString();
    QTest::newRow("pronunciation one too long") << u"pronunciation"_s << u"PAK-ee-SEF-a-lo-SOR-us"_s
                                                << refused(u"pronunciation"_s, u"is 22 characters, at most 21 fit"_s);
    QTest::newRow("meaning fills its field") << u"meaning"_s << u"terrible-clawed thie"_s << QString();
    QTest::newRow("meaning one too long")
        << u"meaning"_s << u"terrible-clawed thief"_s << refused(u"meaning"_s, u"is 21 characters, at most 20 fit"_s);
    QTest::newRow("location fills its field") << u"location"_s << u"USA, Canada and Mexico"_s << QString();
    QTest::newRow("location one too long") << u"location"_s << u"USA, Canada, and Mexico"_s
                                           << refused(u"location"_s, u"is 23 characters, at most 22 fit"_s);
    // 262 letters plus the full stop make 263 characters, the full width; the row below adds one
    // letter to reach 264.
    QTest::newRow("description fills its field") << u"description"_s << QString(262, u'a') + u'.' << QString();
    QTest::newRow("description one too long") << u"description"_s << QString(263, u'a') + u'.'
                                              << refused(u"description"_s, u"is 264 characters, at most 263 fit"_s);

    // The fact panels find their pictures by exact captions.
    QTest::newRow("order ornithischia") << u"order"_s << u"ORNITHISCHIA"_s << QString();
    // Orders are matched exactly, case included, so "saurischia" is refused although "SAURISCHIA"
    // is good.
    QTest::newRow("order in lower case") << u"order"_s << u"saurischia"_s
                                         << refused(u"order"_s, uR"(is "saurischia", not one of the orders)"_s);
    QTest::newRow("order given a family")
        << u"order"_s << u"CARNOSAURS"_s << refused(u"order"_s, uR"(is "CARNOSAURS", not one of the orders)"_s);
    // The panel caption starts with a space, but the table must hold the bare word; any space at
    // either end is refused before the lookup.
    QTest::newRow("order with the caption's leading space")
        << u"order"_s << u" SAURISCHIA"_s << refused(u"order"_s, u"begins or ends with a space"_s);
    QTest::newRow("order padded to its field")
        << u"order"_s << u"SAURISCHIA        "_s << refused(u"order"_s, u"begins or ends with a space"_s);
    // A space inside a family name is allowed; only leading and trailing spaces are refused.
    QTest::newRow("family with a space inside") << u"family"_s << u"SAUROPODS MISC"_s << QString();
    QTest::newRow("family filling its field") << u"family"_s << u"PACHYCEPHALOSAURIA"_s << QString();
    QTest::newRow("unknown family") << u"family"_s << u"RAPTORS"_s
                                    << refused(u"family"_s, uR"(is "RAPTORS", not one of the families)"_s);
    QTest::newRow("family in lower case")
        << u"family"_s << u"carnosaurs"_s << refused(u"family"_s, uR"(is "carnosaurs", not one of the families)"_s);
    QTest::newRow("family singular") << u"family"_s << u"CARNOSAUR"_s
                                     << refused(u"family"_s, uR"(is "CARNOSAUR", not one of the families)"_s);
    QTest::newRow("family given an order")
        << u"family"_s << u"SAURISCHIA"_s << refused(u"family"_s, uR"(is "SAURISCHIA", not one of the families)"_s);
    QTest::newRow("family padded") << u"family"_s << u"CARNOSAURS "_s
                                   << refused(u"family"_s, u"begins or ends with a space"_s);

    // Only listed codes pass: "MT" is accepted but "MJ" is refused, though it has the same shape.
    QTest::newRow("period middle triassic") << u"period"_s << u"MT"_s << QString();
    QTest::newRow("period middle jurassic has no code")
        << u"period"_s << u"MJ"_s << refused(u"period"_s, uR"(is "MJ", not one of the period codes)"_s);
    QTest::newRow("period in lower case")
        << u"period"_s << u"lj"_s << refused(u"period"_s, uR"(is "lj", not one of the period codes)"_s);
    QTest::newRow("period spelled out") << u"period"_s << u"LATE JURASSIC"_s
                                        << refused(u"period"_s,
                                                   uR"(is "LATE JURASSIC", not one of the period codes)"_s);

    // Lengths are whole numbers from 0 to 99. Fractions, words, a minus sign and 100 are refused
    // with the same message; an empty cell gets its own message.
    QTest::newRow("length zero") << u"length_ft"_s << u"0"_s << QString();
    QTest::newRow("length 99") << u"length_ft"_s << u"99"_s << QString();
    QTest::newRow("length 100") << u"length_ft"_s << u"100"_s
                                << refused(u"length_ft"_s, uR"(is "100", not a whole number of feet)"_s);
    QTest::newRow("length with a fraction")
        << u"length_ft"_s << u"4.5"_s << refused(u"length_ft"_s, uR"(is "4.5", not a whole number of feet)"_s);
    QTest::newRow("length in words") << u"length_ft"_s << u"ten"_s
                                     << refused(u"length_ft"_s, uR"(is "ten", not a whole number of feet)"_s);
    QTest::newRow("length negative") << u"length_ft"_s << u"-3"_s
                                     << refused(u"length_ft"_s, uR"(is "-3", not a whole number of feet)"_s);
    QTest::newRow("length missing") << u"length_ft"_s << QString() << refused(u"length_ft"_s, u"is empty"_s);

    // Latitudes may reach ±90 inclusive with up to six decimals. A seventh decimal, a plus sign or
    // a compass letter is refused, even when the value is in range.
    QTest::newRow("latitude at the north pole") << u"site1_lat"_s << u"90"_s << QString();
    QTest::newRow("latitude at the south pole") << u"site2_lat"_s << u"-90.000000"_s << QString();
    QTest::newRow("latitude a millionth past the pole")
        << u"site1_lat"_s << u"90.000001"_s << refused(u"site1_lat"_s, uR"(is "90.000001", not a latitude)"_s);
    QTest::newRow("latitude far south") << u"site2_lat"_s << u"-91"_s
                                        << refused(u"site2_lat"_s, uR"(is "-91", not a latitude)"_s);
    QTest::newRow("latitude with seven decimals")
        << u"site1_lat"_s << u"45.1234567"_s << refused(u"site1_lat"_s, uR"(is "45.1234567", not a latitude)"_s);
    QTest::newRow("latitude with a plus sign")
        << u"site1_lat"_s << u"+45"_s << refused(u"site1_lat"_s, uR"(is "+45", not a latitude)"_s);
    QTest::newRow("latitude with a compass letter")
        << u"site1_lat"_s << u"45N"_s << refused(u"site1_lat"_s, uR"(is "45N", not a latitude)"_s);
    // -180 is accepted at the date line, but 180.5, an exponent and a decimal comma are not
    // longitudes.
    QTest::newRow("longitude at the date line") << u"site1_lon"_s << u"-180"_s << QString();
    QTest::newRow("longitude past the date line")
        << u"site2_lon"_s << u"180.5"_s << refused(u"site2_lon"_s, uR"(is "180.5", not a longitude)"_s);
    QTest::newRow("longitude as an exponent")
        << u"site1_lon"_s << u"1e2"_s << refused(u"site1_lon"_s, uR"(is "1e2", not a longitude)"_s);
    QTest::newRow("longitude with a decimal comma")
        << u"site2_lon"_s << u"151,2"_s << refused(u"site2_lon"_s, uR"(is "151,2", not a longitude)"_s);

    // What a word processor leaves behind.
    QTest::newRow("curly apostrophe") << u"description"_s << u"It\u2019s made up. The end."_s
                                      << refused(u"description"_s,
                                                 u"holds the byte 0xe2 at character 3: only printable ASCII"_s);
    // "\f" is form feed, byte 0x0c; after the four letters of "Test" it is character 5.
    QTest::newRow("control character") << u"location"_s << u"Test\fland"_s
                                       << refused(u"location"_s, u"holds the byte 0x0c at character 5"_s);
    // With no name to show, the prefix uses "(no name)" in its place.
    QTest::newRow("name left empty") << u"name"_s << QString()
                                     << place(16, u"(no name)"_s) + uR"(: field "name" is empty)"_s;
    QTest::newRow("name with a trailing space")
        << u"name"_s << u"Deinonychus "_s
        << place(16, u"Deinonychus "_s) + uR"(: field "name" begins or ends with a space)"_s;

    QTest::newRow("id of the next row") << u"id"_s << u"17"_s
                                        << u"fixture.tsv:18: 17 Sp16saurus: field \"id\" is \"17\", expected \"16\""_s;
    QTest::newRow("id with three digits")
        << u"id"_s << u"016"_s << u"fixture.tsv:18: 016 Sp16saurus: field \"id\" is \"016\", expected \"16\""_s;
}

// Only row 16 is changed, so an accepted value must leave no errors and all record_count rows. A
// refused one must give exactly one error beginning with the expected text.
void TestCatalogueSource::checks_each_field()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, message);

    FixtureTable fixture;
    fixture.set(16, column, value);
    const SpeciesTable table = read_fixture(fixture.bytes());

    if (message.isEmpty()) {
        QVERIFY2(table.errors.isEmpty(), qPrintable(table.errors.join(u'\n')));
        QCOMPARE(table.rows.size(), std::size_t(record_count));
        return;
    }
    QCOMPARE(table.errors.size(), 1);
    QVERIFY2(table.errors.first().startsWith(message),
             qPrintable(u"got:      %1\nexpected: %2..."_s.arg(table.errors.first(), message)));
}

void TestCatalogueSource::checks_the_table_as_a_whole_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("message"); // how the first error begins; empty: the table is accepted

    QTest::newRow("fixture as built") << FixtureTable().bytes() << QString();
    // Tables saved with Windows line ends must read the same as those with "\n".
    QTest::newRow("CR LF line ends") << FixtureTable().bytes(u"\r\n"_s) << QString();
    {
        FixtureTable fixture;
        // The notes column is optional, so a row of 14 cells is accepted.
        fixture.row(30).removeLast();
        QTest::newRow("notes column left off") << fixture.bytes() << QString();
    }
    {
        QByteArray source = FixtureTable().bytes();
        // Only row 16 begins a line with "16\t", since the 16 inside "Sp16saurus" follows a tab,
        // so the comment and blank line land just before that row.
        source.replace("\n16\t", "\n# a comment between rows\n\n16\t");
        QTest::newRow("comment and blank line between rows") << source << QString();
    }
    {
        FixtureTable fixture;
        // One row short of record_count is refused with a message about the whole file, not about
        // a line.
        fixture.rows().removeLast();
        QTest::newRow("44 rows") << fixture.bytes()
                                 << u"fixture.tsv: holds 44 species rows, the catalogue has exactly 45 records"_s;
    }
    {
        FixtureTable fixture;
        // Only the start of the message is checked for the 46-row case.
        QStringList extra = FixtureTable::good_row(46);
        fixture.rows().append(extra);
        QTest::newRow("46 rows") << fixture.bytes() << u"fixture.tsv: holds 46 species rows"_s;
    }
    {
        FixtureTable fixture;
        fixture.rows().swapItemsAt(14, 15);
        QTest::newRow("ids 15 and 16 swapped") << fixture.bytes()
                                               << place(15, FixtureTable::name(16)).replace(u" 15 "_s, u" 16 "_s)
                                                      + uR"(: field "id" is "16", expected "15")"_s;
    }
    {
        FixtureTable fixture;
        fixture.rows().removeAt(15);
        fixture.rows().append(FixtureTable::good_row(16));
        QTest::newRow("id 16 moved to the end")
            << fixture.bytes()
            << u"fixture.tsv:18: 17 %1: field \"id\" is \"17\", expected \"16\""_s.arg(FixtureTable::name(17));
    }
    {
        FixtureTable fixture;
        // The prefix uses the id and name found in the row itself, "1 Deinonychus", not the ones
        // expected there.
        fixture.row(16).replace(0, u"1"_s);
        fixture.row(16).replace(1, u"Deinonychus"_s);
        QTest::newRow("id without its leading zero")
            << fixture.bytes() << u"fixture.tsv:18: 1 Deinonychus: field \"id\" is \"1\", expected \"16\""_s;
    }
    {
        FixtureTable fixture;
        // A tab inside a cell splits it when read, so the row has one column too many.
        fixture.set(16, u"description"_s, u"Made up.\tAnd a tab."_s);
        QTest::newRow("tab inside a description")
            << fixture.bytes() << place(16, FixtureTable::name(16)) + u": has 16 tab-separated columns, expected 15"_s;
    }
    {
        FixtureTable fixture;
        // The order column and the notes column are both dropped. Dropping order alone would leave
        // 14 cells, which is accepted as a row without notes, so the count check would not fire.
        fixture.row(16).removeAt(4);
        fixture.row(16).removeLast();
        QTest::newRow("order column missing")
            << fixture.bytes() << place(16, FixtureTable::name(16)) + u": has 13 tab-separated columns, expected 15"_s;
    }
    {
        FixtureTable fixture;
        // "Tyrannosaurus" and "Tyrannotitan" share their first 7 letters. The later row is refused
        // and names the earlier one.
        fixture.set(16, u"name"_s, u"Tyrannosaurus"_s).set(17, u"name"_s, u"Tyrannotitan"_s);
        QTest::newRow("names alike in the species list")
            << fixture.bytes()
            << place(17, u"Tyrannotitan"_s)
                   + uR"(: field "name" begins with the same 7 characters as row 16 Tyrannosaurus)"_s;
    }
    {
        FixtureTable fixture;
        // "Segisaurus" and "Segnosaurus" share only their first three letters, and that is
        // accepted.
        fixture.set(16, u"name"_s, u"Segisaurus"_s).set(17, u"name"_s, u"Segnosaurus"_s);
        QTest::newRow("names that part at the fourth letter") << fixture.bytes() << QString();
    }
    {
        QByteArray source = FixtureTable().bytes();
        source.replace("site1_lon\tsite2_lat", "site1_lon\tsite2_lan");
        QTest::newRow("header misspelled")
            << source << u"fixture.tsv:1: the header row must name the columns id, name, pronunciation"_s;
    }
    {
        QByteArray source = FixtureTable().bytes();
        // The header must name all 15 columns even though a row may leave off the notes.
        source.replace("\tuncertain\n", "\n");
        QTest::newRow("header without the notes column")
            << source << u"fixture.tsv:1: the header row must name the columns"_s;
    }
    // Empty input gets its own message, with no line number.
    QTest::newRow("empty file") << QByteArray() << u"fixture.tsv: holds no header row and no species"_s;
}

// Only the first error is checked, since one fault may cause more. An accepted table must also end
// with id "45".
void TestCatalogueSource::checks_the_table_as_a_whole()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, message);

    const SpeciesTable table = read_fixture(source);
    if (message.isEmpty()) {
        QVERIFY2(table.errors.isEmpty(), qPrintable(table.errors.join(u'\n')));
        QCOMPARE(table.rows.size(), std::size_t(record_count));
        QCOMPARE(table.rows.back().id, u"45"_s);
        return;
    }
    QVERIFY(!table.errors.isEmpty());
    QVERIFY2(table.errors.first().startsWith(message),
             qPrintable(u"got:      %1\nexpected: %2..."_s.arg(table.errors.first(), message)));
}

// Only the last record, id 45, is cut short for display, at 168 characters; the others show their
// full 263. A warning means the shown part does not end with a sentence.
void TestCatalogueSource::warns_about_a_description_cut_short_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("warns");

    // The program reads the catalogue only 168 characters into the last
    // record's description.
    const QString first_sentence = QString(99, u'a') + u'.';         // 100 characters
    const QString second_sentence = u' ' + QString(98, u'b') + u'.'; // ends at 200
    const QString exactly_shown = QString(167, u'a') + u'.';

    QTest::newRow("last record, short and whole") << 45 << u"Troodon was clever."_s << false;
    QTest::newRow("last record, a sentence ends the shown part")
        << 45 << exactly_shown + u" What follows is never seen."_s << false;
    QTest::newRow("last record, cut in its second sentence") << 45 << first_sentence + second_sentence << true;
    QTest::newRow("last record, no sentence at all") << 45 << u"Troodon was clever"_s << true;
    QTest::newRow("last record, quoted sentence end") << 45 << u"Its name means \"wounding tooth.\""_s << false;
    QTest::newRow("last record, question") << 45 << u"Was Troodon clever?"_s << false;
    QTest::newRow("other record shows its whole description") << 10 << first_sentence + second_sentence << false;
    QTest::newRow("other record without a full stop") << 10 << u"Three horns"_s << true;
}

// A warning never makes an error. The number of characters in the message depends on whether the
// id is the last record's.
void TestCatalogueSource::warns_about_a_description_cut_short()
{
    QFETCH(int, id);
    QFETCH(QString, description);
    QFETCH(bool, warns);

    FixtureTable fixture;
    fixture.set(id, u"description"_s, description);
    const SpeciesTable table = read_fixture(fixture.bytes());

    QVERIFY2(table.errors.isEmpty(), qPrintable(table.errors.join(u'\n')));
    QCOMPARE(table.warnings.size(), warns ? 1 : 0);
    if (warns) {
        const int shown = id == record_count ? 168 : 263;
        QCOMPARE(
            table.warnings.first(),
            place(id, FixtureTable::name(id))
                + u": only the first %1 characters of this description are shown, and they do not end a sentence"_s.arg(
                    shown));
    }
}

void TestCatalogueSource::places_markers_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");

    // x = round(382 + (lon + 180) / 360 * 241) - 5, y = round(15 + (90 - lat) / 180 * 125) - 5
    QTest::newRow("north-west corner") << u"90"_s << u"-180"_s << 377 << 10;
    // 382 + 360/360 × 241 = 623 and 15 + 180/180 × 125 = 140, so minus 5 the corner is (618, 135);
    // the north-west corner is (382 − 5, 15 − 5) = (377, 10).
    QTest::newRow("south-east corner") << u"-90"_s << u"180"_s << 618 << 135;
    // 502.5 and 77.5: halves round up.
    QTest::newRow("null island") << u"0"_s << u"0"_s << 498 << 73;
    // 502.4999993 and 77.4999993: just under a half rounds down.
    QTest::newRow("a millionth short of a half") << u"0.000001"_s << u"-0.000001"_s << 497 << 72;
    // 598.9 and exactly 109.5, which arithmetic in doubles makes 109.49999999999999.
    QTest::newRow("half a pixel from a decimal latitude") << u"-46.08"_s << u"144"_s << 594 << 105;
    // 428.40 and 50.19.
    QTest::newRow("Cleveland-Lloyd quarry, Utah") << u"39.32"_s << u"-110.69"_s << 423 << 45;
    // 442.25 and 46.25.
    QTest::newRow("45 north, 90 west") << u"45"_s << u"-90"_s << 437 << 41;
}

// Each string is parsed to a whole number with parse_microdegrees. marker_position returns the
// marker's top-left corner, 5 pixels up and left of the projected centre.
void TestCatalogueSource::places_markers()
{
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(int, x);
    QFETCH(int, y);

    const std::optional<qint64> lat = parse_microdegrees(latitude);
    const std::optional<qint64> lon = parse_microdegrees(longitude);
    QVERIFY(lat && lon);
    const MarkerPosition marker = marker_position({*lat, *lon});
    QCOMPARE(marker.x, x);
    QCOMPARE(marker.y, y);
}

// Sites are placed on island_with_a_lake, whose land runs from x 504 to 522 and y 57 to 76. The
// lake makes a hole in it.
void TestCatalogueSource::moves_markers_onto_land_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QPoint>("from"); // the centre pixel the site projects to
    QTest::addColumn<QPoint>("to");   // where the marker's centre ends up; null: the site is refused

    // On island_with_a_lake.
    QTest::newRow("on the island stays") << u"15"_s << u"5"_s << QPoint(506, 67) << QPoint(506, 67);
    // Longitude -1 projects to x 502, and the nearest land is the west coast at x 504.
    QTest::newRow("just off the west coast moves two pixels east")
        << u"15"_s << u"-1"_s << QPoint(502, 67) << QPoint(504, 67);
    QTest::newRow("off the north-west corner moves diagonally")
        << u"32"_s << u"-1"_s << QPoint(502, 55) << QPoint(504, 57);
    QTest::newRow("in the lake moves to the nearer shore") << u"15"_s << u"13"_s << QPoint(511, 67) << QPoint(509, 67);
    // The centre (511, 65) is as near to a shore above as to one below, and the marker goes to the
    // smaller y, (511, 63).
    QTest::newRow("two shores as near: the higher one") << u"18"_s << u"13"_s << QPoint(511, 65) << QPoint(511, 63);
    // (494, 67) lies 10 pixels from the coast at x 504 and moves there; (493, 67) lies 11 pixels
    // away and is refused.
    QTest::newRow("ten pixels out still moves") << u"15"_s << u"-12.5"_s << QPoint(494, 67) << QPoint(504, 67);
    QTest::newRow("eleven pixels out is refused") << u"15"_s << u"-14"_s << QPoint(493, 67) << QPoint();
    QTest::newRow("far out at sea is refused") << u"-15"_s << u"5"_s << QPoint(506, 88) << QPoint();
}

// Site 2 is placed on the island at (506, 67), so it must stay put while only site 1 is under
// test.
void TestCatalogueSource::moves_markers_onto_land()
{
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    FixtureTable fixture;
    fixture.set(16, u"site1_lat"_s, latitude).set(16, u"site1_lon"_s, longitude);
    fixture.set(16, u"site2_lat"_s, u"15"_s).set(16, u"site2_lon"_s, u"5"_s);
    SpeciesTable table = read_fixture(fixture.bytes());
    QVERIFY2(table.errors.isEmpty(), qPrintable(table.errors.join(u'\n')));
    // Only this row: the others stand on the real map, far from this island.
    table.rows = {table.rows[15]};
    // Stored markers are top-left corners; adding 5 gives back the projected centre, which is
    // checked before any moving.
    QCOMPARE(QPoint(table.rows[0].marker1.x + 5, table.rows[0].marker1.y + 5), from);

    move_markers_onto_land(table, read_land(island_with_a_lake), u"fixture.tsv"_s);
    const QString where = place(16, FixtureTable::name(16));
    const MarkerPosition unmoved{506 - 5, 67 - 5};
    QCOMPARE(table.rows[0].marker2, unmoved);
    // A refused site gives one error that quotes its projected centre and leaves warnings
    // unchecked.
    if (to.isNull()) {
        QCOMPARE(table.errors.size(), 1);
        QCOMPARE(table.errors.first(), where
                                           + u": site 1 lies in the sea on the map, more than 10 pixels from "
                                             u"land at (%1, %2): check its latitude and longitude"_s.arg(from.x())
                                                 .arg(from.y()));
        return;
    }
    QVERIFY2(table.errors.isEmpty(), qPrintable(table.errors.join(u'\n')));
    QCOMPARE(table.rows[0].marker1, (MarkerPosition{to.x() - 5, to.y() - 5}));
    // A site already on land must not warn; a moved one must give exactly one warning with both
    // the old and the new centre.
    if (to == from) {
        QVERIFY2(table.warnings.isEmpty(), qPrintable(table.warnings.join(u'\n')));
    } else {
        QCOMPARE(table.warnings, QStringList{where
                                             + u": site 1 falls in the sea on the map at (%1, %2); its marker "
                                               u"moves inland to (%3, %4)"_s.arg(from.x())
                                                   .arg(from.y())
                                                   .arg(to.x())
                                                   .arg(to.y())});
    }
}

// Each line holds "longitude latitude", '#' starts a comment and a blank line ends a ring. The
// error is empty when the source is accepted.
void TestCatalogueSource::reads_the_land_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("error"); // empty: read

    QTest::newRow("island with a lake") << island_with_a_lake << QString();
    QTest::newRow("CR LF and spaces") << QByteArray("1 1\r\n30  1\r\n 30 30\r\n1 30\r\n") << QString();
    QTest::newRow("latitude and longitude swapped past the pole")
        << QByteArray("1 1\n100 1\n1 100\n") << uR"(land.txt:3: expected "longitude latitude", found "1 100")"_s;
    QTest::newRow("three numbers on a line") << QByteArray("# ring\n1 1 0\n30 1\n30 30\n")
                                             << uR"(land.txt:2: expected "longitude latitude", found "1 1 0")"_s;
    QTest::newRow("decimal comma") << QByteArray("1,5 1\n30 1\n30 30\n")
                                   << uR"(land.txt:1: expected "longitude latitude", found "1,5 1")"_s;
    QTest::newRow("only comments") << QByteArray("# nothing\n") << u"land.txt: holds no coastline"_s;
    // Neither ring has three points, so no land is left and the whole file is refused.
    QTest::newRow("rings of two points are no land")
        << QByteArray("1 1\n30 1\n\n5 5\n6 6\n") << u"land.txt: holds no coastline"_s;
}

// The message must match exactly, and be empty on success. Every accepted source has the same
// 1-to-30 square, so (506, 67) lies inside it and (503, 67) lies just west of the coast.
void TestCatalogueSource::reads_the_land()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, error);

    QString message;
    const std::optional<MapLand> land = MapLand::read(source, u"land.txt"_s, &message);
    QCOMPARE(message, error);
    QCOMPARE(land.has_value(), error.isEmpty());
    if (land) {
        QVERIFY(land->covers(QPoint(506, 67)));
        QVERIFY(!land->covers(QPoint(503, 67)));
    }
}

// Record 7 gets a length of 7, and site 2 is moved to the north-west corner, which projects to
// (377, 10). The expected bytes therefore show "423 45" for site 1 and "377 10" for site 2.
void TestCatalogueSource::lays_out_a_record()
{
    FixtureTable fixture;
    fixture.set(7, u"length_ft"_s, u"7"_s).set(7, u"site2_lat"_s, u"90"_s).set(7, u"site2_lon"_s, u"-180"_s);
    const SpeciesTable table = read_fixture(fixture.bytes());
    QVERIFY2(table.errors.isEmpty(), qPrintable(table.errors.join(u'\n')));

    const QByteArray record = catalogue_record(table.rows[6]);
    QCOMPARE(record.size(), record_length);
    // Every field is padded with spaces to its width; the 57-character description is followed by
    // 206 spaces, then " \r\n".
    const QByteArray expected = "07 Sp07saurus         SPEE-shee-us          made-up lizard       SAURISCHIA         "
                                "CARNOSAURS         LJ Testland                7 423 45377 10 "
                                "A made-up animal for the tests. Its text ends a sentence."
                                + QByteArray(263 - 57, ' ') + " \r\n";
    QCOMPARE(record, expected);
}

// Reads the real species table, which must give no errors and no warnings. It then checks each
// record as it stands in the written file, not as it stands in the parsed rows.
void TestCatalogueSource::writes_the_real_table()
{
    const QByteArray source = read_file(QStringLiteral(SPECIES_TABLE));
    QVERIFY(!source.isEmpty());
    const SpeciesTable table = read_species_table(source, u"species.tsv"_s);
    QVERIFY2(table.errors.isEmpty(), qPrintable(table.errors.join(u'\n')));
    QVERIFY2(table.warnings.isEmpty(), qPrintable(table.warnings.join(u'\n')));

    const QByteArray file = catalogue_file_bytes(table.rows);
    QCOMPARE(file.size(), catalogue_end);
    QCOMPARE(file.size(), 18495);

    QSet<QByteArray> names;
    for (int r = 1; r <= record_count; ++r) {
        const SpeciesRow &row = table.rows[r - 1];
        // record_start counts from 1 while mid() counts from 0, hence the - 1.
        const QByteArray record = file.mid(record_start(r) - 1, record_length);
        const QByteArray where = "record " + QByteArray::number(r);

        QCOMPARE(field_of(record, field::id), two_digits(r).toLatin1());
        QCOMPARE(field_of(record, field::name), row.name.toLatin1().leftJustified(field::name.width, ' '));
        QVERIFY2(!names.contains(field_of(record, field::name)), where.constData());
        names.insert(field_of(record, field::name));
        QVERIFY2(record.endsWith(" \r\n"), where.constData());
        // cend() - 2 leaves out the closing CR and LF, so every other byte must be printable
        // ASCII, 0x20 to 0x7e.
        QVERIFY2(std::all_of(record.cbegin(), record.cend() - 2, [](char c) { return c >= 0x20 && c <= 0x7e; }),
                 where.constData());

        // The panels look these up as a space and the whole field.
        const QByteArray order_caption = ' ' + field_of(record, field::order);
        const QByteArray family_caption = ' ' + field_of(record, field::family);
        // A caption must equal the space plus the padded field, so the field width has to match
        // the caption length exactly.
        QVERIFY2(std::any_of(order_table.cbegin(), order_table.cend(),
                             [&](const CaptionPicture &o) { return caption_text(o.caption) == order_caption; }),
                 where.constData());
        QVERIFY2(std::any_of(family_table.cbegin(), family_table.cend(),
                             [&](const CaptionPicture &f) { return caption_text(f.caption) == family_caption; }),
                 where.constData());

        // Every marker lands on the world map.
        for (const auto &[x_field, y_field] :
             {std::pair{field::marker1_x, field::marker1_y}, std::pair{field::marker2_x, field::marker2_y}}) {
            bool x_ok = false;
            bool y_ok = false;
            const int x = field_of(record, x_field).trimmed().toInt(&x_ok);
            const int y = field_of(record, y_field).trimmed().toInt(&y_ok);
            QVERIFY2(x_ok && y_ok, where.constData());
            // Top-left corners range from 382 − 5 to 623 − 5 and from 15 − 5 to 140 − 5; see the
            // formula in places_markers_data.
            QVERIFY2(x >= 382 - 5 && x <= 623 - 5, where.constData());
            QVERIFY2(y >= 15 - 5 && y <= 140 - 5, where.constData());
        }
    }
}

void TestCatalogueSource::real_markers_lie_on_land()
{
    SpeciesTable table = read_species_table(read_file(QStringLiteral(SPECIES_TABLE)), u"species.tsv"_s);
    // Moves markers onto the real land first. Any warning must be a move inland; a site too far
    // out would show up as an error.
    move_markers_onto_land(table, map_land(), u"species.tsv"_s);
    QVERIFY2(table.errors.isEmpty(), qPrintable(table.errors.join(u'\n')));
    for (const QString &warning : std::as_const(table.warnings))
        QVERIFY2(warning.contains(u"; its marker moves inland to ("_s), qPrintable(warning));

    // Read back from the file as the program does, and looked up on the land
    // as painted, not through the generator's own test.
    const QImage land = painted_land(map_land());
    const QByteArray file = catalogue_file_bytes(table.rows);
    for (int r = 1; r <= record_count; ++r) {
        const QByteArray record = file.mid(record_start(r) - 1, record_length);
        for (const auto &[x_field, y_field] :
             {std::pair{field::marker1_x, field::marker1_y}, std::pair{field::marker2_x, field::marker2_y}}) {
            // Adds marker_size / 2 to the stored corner to get back the centre that is checked
            // against the land.
            const QPoint centre(field_of(record, x_field).trimmed().toInt() + marker_size / 2,
                                field_of(record, y_field).trimmed().toInt() + marker_size / 2);
            const QByteArray where = "record " + QByteArray::number(r) + ' ' + table.rows[r - 1].name.toLatin1()
                                     + " at " + QByteArray::number(centre.x()) + ',' + QByteArray::number(centre.y());
            // This needs painted_land to be free of anti-aliasing, since a blended edge pixel
            // would never equal pure green.
            QVERIFY2(land.pixel(centre) == QColor(Qt::green).rgb(), where.constData());
        }
    }
}

void TestCatalogueSource::generator_exit_and_output_data()
{
    // A null array means no file is written at all. FixtureTable::bytes() always returns data, so
    // only the rows built with QByteArray() leave a file out.
    QTest::addColumn<QByteArray>("source"); // null: no table file at all
    QTest::addColumn<QByteArray>("land");   // null: no coastline file at all
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("stderr_mentions");

    const QByteArray map = read_file(QStringLiteral(MAP_LAND));
    QTest::newRow("good table") << FixtureTable().bytes() << map << 0 << QString();
    QTest::newRow("meaning one too long")
        << FixtureTable().set(16, u"meaning"_s, u"terrible-clawed thief"_s).bytes() << map << 1
        << u"fixture.tsv:18: 16 Sp16saurus: field \"meaning\" is 21 characters, at most 20 fit"_s;
    QTest::newRow("unknown family in the last row")
        << FixtureTable().set(45, u"family"_s, u"RAPTORS"_s).bytes() << map << 1
        << u"fixture.tsv:47: 45 Sp45saurus: field \"family\" is \"RAPTORS\""_s;
    QTest::newRow("description cut short only warns")
        << FixtureTable().set(45, u"description"_s, QString(200, u'a') + u'.').bytes() << map << 0
        << u"warning: fixture.tsv:47: 45 Sp45saurus: only the first 168 characters"_s;
    // Lourinha, Portugal: on the coast, a pixel out to sea on the coarse map.
    QTest::newRow("coastal site moves inland and warns")
        << FixtureTable().set(16, u"site2_lat"_s, u"39.24"_s).set(16, u"site2_lon"_s, u"-9.31"_s).bytes() << map << 0
        << u"warning: fixture.tsv:18: 16 Sp16saurus: site 2 falls in the sea on the map at (496, 50)"_s;
    // With a negative latitude the Utah site projects far from any coast, so the run fails rather
    // than warns.
    QTest::newRow("latitude sign lost puts a site in the Pacific")
        << FixtureTable().set(16, u"site1_lat"_s, u"-39.32"_s).bytes() << map << 1
        << u"fixture.tsv:18: 16 Sp16saurus: site 1 lies in the sea on the map, more than 10 pixels from land"_s;
    QTest::newRow("no table") << QByteArray() << map << 1 << u"fixture.tsv: cannot be read"_s;
    QTest::newRow("no coastline") << FixtureTable().bytes() << QByteArray() << 1 << u"land.txt: cannot be read"_s;
    QTest::newRow("coastline spoilt") << FixtureTable().bytes() << QByteArray("1 1\n1 x\n") << 1
                                      << uR"(land.txt:2: expected "longitude latitude", found "1 x")"_s;
}

// A catalogue from an earlier build is written first. After a failed run it must be gone, not just
// left unchanged. After a good run the file must equal what place_fixture and catalogue_file_bytes
// give for the same table on the real map.
void TestCatalogueSource::generator_exit_and_output()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, land);
    QFETCH(int, exit_code);
    QFETCH(QString, stderr_mentions);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString table_path = dir.filePath(u"fixture.tsv"_s);
    const QString land_path = dir.filePath(u"land.txt"_s);
    const QString output_path = dir.filePath(u"dino.txt"_s);
    if (!source.isNull())
        QVERIFY(write_file(table_path, source));
    if (!land.isNull())
        QVERIFY(write_file(land_path, land));
    // Last build's catalogue: a refused table must not leave it looking current.
    QVERIFY(write_file(output_path, "from an earlier build"));

    const auto run = run_make_catalogue({table_path, land_path, output_path});
    QCOMPARE(run.exit_code, exit_code);
    if (!stderr_mentions.isEmpty())
        QVERIFY2(run.errors.contains(stderr_mentions), qPrintable(run.errors));
    if (exit_code == 0) {
        QCOMPARE(read_file(output_path), catalogue_file_bytes(place_fixture(source, map_land()).rows));
    } else {
        QVERIFY(!QFile::exists(output_path));
    }
}

// Two runs on the real table and map must give the same bytes, and the full catalogue size of
// 18495.
void TestCatalogueSource::generator_is_deterministic()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(u"first.txt"_s);
    const QString second = dir.filePath(u"second.txt"_s);

    QCOMPARE(run_make_catalogue({QStringLiteral(SPECIES_TABLE), QStringLiteral(MAP_LAND), first}).exit_code, 0);
    QCOMPARE(run_make_catalogue({QStringLiteral(SPECIES_TABLE), QStringLiteral(MAP_LAND), second}).exit_code, 0);
    const QByteArray bytes = read_file(first);
    QCOMPARE(bytes.size(), 18495);
    QCOMPARE(read_file(second), bytes);
}

// Provides main() with a QCoreApplication, not a QGuiApplication.
QTEST_GUILESS_MAIN(TestCatalogueSource)
#include "tst_catalogue_source.moc"
