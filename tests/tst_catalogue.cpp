// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"
#include "catalogue/number_conversion.h"
#include "catalogue/windows1252.h"

#include "catalogue_fixture.h"
#include "program_folder.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace brontolex;
using namespace brontolex::test;

// Exercises the catalogue layer without a GUI: reading the file into text, reading fixed-width
// fields by position, the single-byte code page conversion, strict parsing of number fields,
// listing names, and the species list's sort order.
class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void records_as_lines_with_crlf();
    void fields_past_the_end_data();
    void fields_past_the_end();
    void single_byte_characters();
    void windows1252_high_row_data();
    void windows1252_high_row();
    void latin1_outside_the_high_row();
    void windows1252_in_the_catalogue_data();
    void windows1252_in_the_catalogue();
    void strict_number_data();
    void strict_number();
    void names_in_record_order();
    void species_list_order_data();
    void species_list_order();
};

void TestCatalogue::reading_data()
{
    QTest::addColumn<int>("file_size"); // -1: no file at all
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("error_mentions");

    // The file is the fixture with 100 'x' bytes appended, cut to file_size. Even when the file is
    // longer than catalogue_length, the read returns exactly catalogue_length characters and
    // ignores the rest.
    QTest::newRow("exactly 18397 characters") << catalogue_length << true << QString();
    QTest::newRow("all 45 records and more") << 45 * record_length + 100 << true << QString();
    // The error reports how many characters the short file holds: 18396 here, 0 for the empty
    // file.
    QTest::newRow("one character short") << catalogue_length - 1 << false << QStringLiteral("holds only 18396");
    QTest::newRow("empty file") << 0 << false << QStringLiteral("holds only 0");
    QTest::newRow("missing file") << -1 << false << QStringLiteral("cannot be opened");
}

void TestCatalogue::reading()
{
    QFETCH(int, file_size);
    QFETCH(bool, loads);
    QFETCH(QString, error_mentions);

    ProgramFolder folder;
    QByteArray bytes = catalogue_bytes();
    // The extra bytes let a file_size beyond the fixture's own length still produce a longer file.
    // left() with a count past the end returns the whole array.
    bytes.append(QByteArray(100, 'x'));
    // A file_size of -1 writes nothing, so dino.txt does not exist and the open fails.
    if (file_size >= 0)
        folder.write_catalogue(bytes.left(file_size));

    QString error;
    // On failure the text is empty and `error` carries the reason through the pointer.
    const std::optional<QString> text = read_catalogue_text(folder.file(QStringLiteral("dino.txt")), &error);
    QCOMPARE(text.has_value(), loads);
    if (loads) {
        QCOMPARE(text->size(), catalogue_length);
        // The loaded text matches the file's leading bytes one character per byte.
        QCOMPARE(*text, QString::fromLatin1(bytes.left(catalogue_length)));
    } else {
        QVERIFY2(error.contains(error_mentions), qPrintable(error));
        // Every failure message names the file, whatever the cause.
        QVERIFY2(error.contains(u"dino.txt"), qPrintable(error));
    }
}

void TestCatalogue::records_as_lines_with_crlf()
{
    // The fixture writes each record as 409 characters, CR and LF: the line
    // breaks are characters of the record like any other.
    const QByteArray bytes = catalogue_bytes();
    // Record 1's last two characters, at record_length - 2 and record_length - 1, are CR and LF.
    QCOMPARE(bytes.indexOf("\r\n"), record_length - 2);
    const QString text = QString::fromLatin1(bytes.left(catalogue_length));
    for (int r = 1; r <= record_count; ++r) {
        const FixtureRecord expected = fixture_record(r);
        // Reading from each record_start for all records shows that records step by exactly
        // record_length, line break included. Field offsets are measured from that start.
        QCOMPARE(read_field(text, record_start(r), field::id), QString::fromLatin1(expected.id));
        // Names are stored padded with spaces to 18 characters and read back with the padding.
        QCOMPARE(read_field(text, record_start(r), field::name), QString::fromLatin1(expected.name.leftJustified(18)));
        QCOMPARE(read_field(text, record_start(r), field::marker2_y), QString::fromLatin1(expected.marker2_y));
    }
}

void TestCatalogue::fields_past_the_end_data()
{
    QTest::addColumn<int>("rec_start");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected_size");

    // Record 45's description runs past the end of the text, so only the 168 characters still
    // inside it come back, not the full 263.
    QTest::newRow("record 45 description is cut at 168")
        << record_start(45) << field::description.offset << field::description.width << 168;
    QTest::newRow("record 44 description is whole")
        << record_start(44) << field::description.offset << field::description.width << 263;
    QTest::newRow("record 45 name is whole") << record_start(45) << field::name.offset << field::name.width << 18;
    // A start just past catalogue_end yields an empty field rather than a failure.
    QTest::newRow("after a search that found nothing") << catalogue_end + 1 << 0 << 2 << 0;
    // The text holds catalogue_length characters. Starting at catalogue_length - 1 leaves two of
    // them, so read_field counts its start from 1, and the width of 5 is cut to 2.
    QTest::newRow("last two characters") << catalogue_length - 1 << 0 << 5 << 2;
}

void TestCatalogue::fields_past_the_end()
{
    QFETCH(int, rec_start);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(int, expected_size);

    const QString text = QString::fromLatin1(catalogue_bytes().left(catalogue_length));
    // A FieldSpec built on the spot lets any offset and width be tried, not only the catalogue's
    // own fields.
    const QString value = read_field(text, rec_start, FieldSpec{"test", offset, width});
    QCOMPARE(value.size(), expected_size);
}

void TestCatalogue::single_byte_characters()
{
    // One character per byte whatever the byte, so offsets never shift.
    const QByteArray bytes("a\x93"
                           "b\x81\xE9\x80\x9D\xFF",
                           8);
    const QString text = from_windows1252(bytes);
    // Equal sizes show that no byte became two characters or vanished.
    QCOMPARE(text.size(), bytes.size());
    // 0x81 and 0x9D, undefined in the code page, keep their own code points. 0xE9 and 0xFF are
    // read as Latin-1.
    QCOMPARE(text, QStringView(u"a\u201Cb\u0081\u00E9\u20AC\u009D\u00FF").toString());
}

void TestCatalogue::windows1252_high_row_data()
{
    QTest::addColumn<char>("byte");
    QTest::addColumn<QChar>("character");

    // Bytes 0x80 to 0x9F as the Windows-1252 code page defines them. The
    // five it leaves undefined keep their own code point.
    const struct
    {
        unsigned char byte;
        char16_t character;
        const char *name;
    } row[] = {
        {0x80, 0x20AC, "euro sign"},
        {0x81, 0x0081, "undefined"},
        {0x82, 0x201A, "single low-9 quotation mark"},
        {0x83, 0x0192, "f with hook"},
        {0x84, 0x201E, "double low-9 quotation mark"},
        {0x85, 0x2026, "horizontal ellipsis"},
        {0x86, 0x2020, "dagger"},
        {0x87, 0x2021, "double dagger"},
        {0x88, 0x02C6, "modifier circumflex"},
        {0x89, 0x2030, "per mille sign"},
        {0x8A, 0x0160, "capital S with caron"},
        {0x8B, 0x2039, "single left-pointing angle quotation mark"},
        {0x8C, 0x0152, "capital ligature OE"},
        {0x8D, 0x008D, "undefined"},
        {0x8E, 0x017D, "capital Z with caron"},
        {0x8F, 0x008F, "undefined"},
        {0x90, 0x0090, "undefined"},
        {0x91, 0x2018, "left single quotation mark"},
        {0x92, 0x2019, "right single quotation mark"},
        {0x93, 0x201C, "left double quotation mark"},
        {0x94, 0x201D, "right double quotation mark"},
        {0x95, 0x2022, "bullet"},
        {0x96, 0x2013, "en dash"},
        {0x97, 0x2014, "em dash"},
        {0x98, 0x02DC, "small tilde"},
        {0x99, 0x2122, "trade mark sign"},
        {0x9A, 0x0161, "small s with caron"},
        {0x9B, 0x203A, "single right-pointing angle quotation mark"},
        {0x9C, 0x0153, "small ligature oe"},
        {0x9D, 0x009D, "undefined"},
        {0x9E, 0x017E, "small z with caron"},
        {0x9F, 0x0178, "capital Y with diaeresis"},
    };
    // Row names combine the byte and its description, for example "0x80 euro sign". The
    // description only labels the row.
    for (const auto &entry : row)
        QTest::addRow("0x%X %s", entry.byte, entry.name) << char(entry.byte) << QChar(entry.character);
}

void TestCatalogue::windows1252_high_row()
{
    QFETCH(char, byte);
    QFETCH(QChar, character);

    // Alone, and between two letters that must stay where they are.
    QCOMPARE(from_windows1252(QByteArray(1, byte)), QString(character));
    // The letters on either side show that the conversion neither swallows a neighbour nor inserts
    // characters.
    QCOMPARE(from_windows1252("a" + QByteArray(1, byte) + "b"), u"a"_s + character + u"b"_s);
}

void TestCatalogue::latin1_outside_the_high_row()
{
    // Every other byte is the Latin-1 character of its own value.
    for (int byte = 0; byte < 256; ++byte) {
        // The high row is skipped here because the table above checks it byte by byte.
        if (byte >= 0x80 && byte <= 0x9F)
            continue;
        QCOMPARE(from_windows1252(QByteArray(1, char(byte))), QString(QChar(byte)));
    }
}

void TestCatalogue::windows1252_in_the_catalogue_data()
{
    QTest::addColumn<char>("byte");
    QTest::addColumn<QChar>("character");

    QTest::newRow("0x80 euro sign") << '\x80' << QChar(0x20AC);
    QTest::newRow("0x92 right single quote") << '\x92' << QChar(0x2019);
    QTest::newRow("0x9F capital Y with diaeresis") << '\x9F' << QChar(0x0178);
    // 0xA0 lies just past the high row, so it takes the Latin-1 path even inside the catalogue.
    QTest::newRow("0xA0 no-break space") << '\xA0' << QChar(0x00A0);
    QTest::newRow("0x81 undefined keeps its code point") << '\x81' << QChar(0x0081);
}

void TestCatalogue::windows1252_in_the_catalogue()
{
    QFETCH(char, byte);
    QFETCH(QChar, character);

    // The byte stands in record 2's name and description; the fields after
    // it must not move by a character.
    ProgramFolder folder;
    // Record 2's name becomes six bytes with the test byte in the middle, and its description
    // starts with three of them.
    folder.write_catalogue(catalogue_bytes([&](int r, FixtureRecord &record) {
        if (r == 2) {
            record.name = "Dino" + QByteArray(1, byte) + "s";
            record.description = QByteArray(3, byte) + " end";
        }
    }));
    QString error;
    const std::optional<QString> text = read_catalogue_text(folder.file(QStringLiteral("dino.txt")), &error);
    QVERIFY2(text, qPrintable(error));
    QCOMPARE(text->size(), catalogue_length);
    // The name is still padded to the field's 18 characters, so the converted byte counts as
    // exactly one character.
    QCOMPARE(read_field(*text, record_start(2), field::name), (u"Dino"_s + character + u"s"_s).leftJustified(18));
    QCOMPARE(read_field(*text, record_start(2), field::description).left(7), QString(3, character) + u" end"_s);
    // Record 2's period code and record 3's id come after the changed fields. They would read
    // shifted text if any byte had become more than one character.
    QCOMPARE(read_field(*text, record_start(2), field::period_code), u"LJ"_s);
    QCOMPARE(read_field(*text, record_start(3), field::id), u"03"_s);
}

// Spaces on either side, a sign and leading zeros are accepted. Blanks, an empty string, a space
// between digits, a lone sign, a decimal point and a tab are rejected.
void TestCatalogue::strict_number_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("is_number");
    QTest::addColumn<int>("value");

    QTest::newRow("three digits") << QStringLiteral("557") << true << 557;
    QTest::newRow("two spaces and a digit") << QStringLiteral("  7") << true << 7;
    QTest::newRow("digit and two spaces") << QStringLiteral("7  ") << true << 7;
    QTest::newRow("space either side") << QStringLiteral(" 4 ") << true << 4;
    QTest::newRow("plus sign") << QStringLiteral(" +9") << true << 9;
    QTest::newRow("minus sign") << QStringLiteral(" -5") << true << -5;
    QTest::newRow("zeros") << QStringLiteral("007") << true << 7;
    // The value column is only checked when is_number is true, so the 0 on rejected rows is never
    // compared.
    QTest::newRow("three spaces") << QStringLiteral("   ") << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("letter") << QStringLiteral(" 4x") << false << 0;
    QTest::newRow("space inside") << QStringLiteral("1 2") << false << 0;
    QTest::newRow("sign alone") << QStringLiteral("  -") << false << 0;
    QTest::newRow("fraction") << QStringLiteral("1.5") << false << 0;
    QTest::newRow("tab") << QStringLiteral("\t12") << false << 0;
}

void TestCatalogue::strict_number()
{
    QFETCH(QString, field);
    QFETCH(bool, is_number);
    QFETCH(int, value);

    const std::optional<int> converted = brontolex::strict_number(field);
    QCOMPARE(converted.has_value(), is_number);
    if (is_number)
        QCOMPARE(*converted, value);
}

void TestCatalogue::names_in_record_order()
{
    const QByteArray bytes = catalogue_bytes([](int r, FixtureRecord &record) {
        // Record 30 gets the same name as record 10, to show duplicates are not merged.
        if (r == 30)
            record.name = "Dino 10"; // the same name twice is kept twice
    });
    // Only the first catalogue_length bytes are parsed, which is the same text read_catalogue_text
    // would return.
    const QStringList names = catalogue_names(QString::fromLatin1(bytes.left(catalogue_length)));
    QCOMPARE(names.size(), 45);
    // Names keep their padding to 18 characters and come back in record order, not sorted.
    QCOMPARE(names.first(), QStringLiteral("Dino 01           "));
    // Index 29 is record 30, the duplicate.
    QCOMPARE(names.at(29), QStringLiteral("Dino 10           "));
    QCOMPARE(names.last(), QStringLiteral("Dino 45           "));
    for (const QString &name : names)
        QCOMPARE(name.size(), 18);
}

void TestCatalogue::species_list_order_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("a_first");

    QTest::newRow("alphabetical") << QStringLiteral("Allosaurus") << QStringLiteral("Brachiosaurus") << true;
    // The comparison ignores case: a lowercase a still sorts before a capital B.
    QTest::newRow("capitals do not jump ahead")
        << QStringLiteral("apatosaurus") << QStringLiteral("Brachiosaurus") << true;
    QTest::newRow("reverse") << QStringLiteral("Troodon") << QStringLiteral("Allosaurus") << false;
    // A space sorts before any letter, so the padded shorter name goes first.
    QTest::newRow("shorter name with spaces first")
        << QStringLiteral("Coelurus    ") << QStringLiteral("Coelurusaurus") << true;
    // Equal entries compare false both ways, as a strict ordering for sorting requires.
    QTest::newRow("equal entries") << QStringLiteral("Same") << QStringLiteral("Same") << false;
}

void TestCatalogue::species_list_order()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, a_first);
    QCOMPARE(species_list_less(a, b), a_first);
}

// QCoreApplication is enough here, since none of these checks create widgets.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
