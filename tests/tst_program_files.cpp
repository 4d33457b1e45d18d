// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/main_window.h"
#include "browser/main_window_controller.h"
#include "browser/program.h"
#include "catalogue/card_backs.h"
#include "catalogue/catalogue.h"
#include "catalogue/lookup.h"
#include "catalogue/panel_tables.h"
#include "catalogue/sound_tables.h"
#include "catalogue/species_media.h"
#include "toolkit/circle_shape.h"
#include "toolkit/image_box.h"
#include "toolkit/picture_button.h"

#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QSet>
#include <QTest>

using namespace brontolex;

// The program as the build lays it out: the real catalogue and pictures in
// the folder beside the executable.
class TestProgramFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. Every test function below works on this one program, so the
    // record it shows carries over from one function to the next.
    void initTestCase();
    void cleanupTestCase();
    void species_list_holds_every_species();
    void every_species_displays();
    void every_file_the_tables_name_data();
    void every_file_the_tables_name();

private:
    std::unique_ptr<Program> program;
};

void TestProgramFiles::initTestCase()
{
    // BRONTOLEX_PROGRAM_DIR is a string literal given by the build. The program reads its
    // catalogue and pictures from that folder and lives until cleanupTestCase.
    program = start_program(QStringLiteral(BRONTOLEX_PROGRAM_DIR));
}

void TestProgramFiles::cleanupTestCase()
{
    // Destroys the program after the last test, while the application that QTEST_MAIN created is
    // still running.
    program.reset();
}

void TestProgramFiles::species_list_holds_every_species()
{
    QComboBox *list = program->main_controller().window()->controls().species_list;
    // One entry per species. 45 is also the record count that every_species_displays steps
    // through.
    QCOMPARE(list->count(), 45);
    QSet<QString> keys;
    for (int i = 0; i < list->count(); ++i) {
        const QString entry = list->itemText(i);
        QVERIFY2(!entry.trimmed().isEmpty(), "a species without a name");
        // Each entry may not sort before the one above it under species_list_less, so the list is
        // in that comparison's order. Equal neighbours pass.
        if (i > 0)
            QVERIFY(!species_list_less(entry, list->itemText(i - 1)));
        // The list finds a species by its first 7 characters.
        keys.insert(entry.left(7));
    }
    // Forty-five distinct seven-character prefixes mean that no species is hidden behind an
    // earlier one with the same prefix.
    QCOMPARE(keys.size(), 45);
}

void TestProgramFiles::every_species_displays()
{
    const MainWindowControls &c = program->main_controller().window()->controls();
    // The rectangle spans x 382 to 623 and y 15 to 140 inclusive, moved 5 pixels left and up. That
    // gives left 377, top 10, width 242 and height 126.
    const QRect map(382 - 5, 15 - 5, 623 - 382 + 1, 140 - 15 + 1);
    QSet<QString> sounds;
    for (int r = 1; r <= 45; ++r) {
        // Starting on record 1, clicks 1 to 44 show records 2 to 45 and click 45 wraps to record
        // 1. Each record is shown once.
        c.next_button->click();
        if (r == 45)
            QCOMPARE(program->main_controller().rec_start(), 1); // wrapped round to the first
        const QString id =
            read_field(program->main_controller().catalogue_text(), program->main_controller().rec_start(), field::id);
        // Ties the id field to the position: rec_start / 411 + 1 is the record number. For
        // example, rec_start 412 gives 2, and the expected id is "02", zero-padded to two digits.
        QCOMPARE(id,
                 QStringLiteral("%1").arg(program->main_controller().rec_start() / 411 + 1, 2, 10, QLatin1Char('0')));

        // The two-letter period code must have been replaced by a full caption ending in JURASSIC,
        // TRIASSIC or CRETACEOUS. The label text is printed on failure.
        QVERIFY2(c.period_label->text().endsWith(u"IC") || c.period_label->text().endsWith(u"US"),
                 qPrintable(c.period_label->text()));
        // The order and family labels must hold exact captions from the tables, the same text the
        // picture lookup matches on.
        QVERIFY(find_row(order_table, &CaptionPicture::caption, c.order_label->text()));
        QVERIFY(find_row(family_table, &CaptionPicture::caption, c.family_label->text()));
        // Each site marker's position must lie in the rectangle. The species name is printed on
        // failure.
        QVERIFY2(map.contains(c.site1_marker->pos()), qPrintable(c.name_label->text()));
        QVERIFY2(map.contains(c.site2_marker->pos()), qPrintable(c.name_label->text()));
        // The shown picture must fit a 298 by 177 box and be wider than 200 pixels.
        QVERIFY(c.species_picture->picture().width() <= 298 && c.species_picture->picture().height() <= 177);
        QVERIFY(c.species_picture->picture().width() > 200);
        sounds.insert(program->main_controller().species_wav());
    }
    // Forty-five distinct sound names mean that no two species play the same file.
    QCOMPARE(sounds.size(), 45);
}

void TestProgramFiles::every_file_the_tables_name_data()
{
    // Supplies every_file_the_tables_name with one row per file name that a table names.
    QTest::addColumn<QString>("file");

    // Rows named by table and file; a file two rows share is checked twice.
    const auto add = [](const QString &table, std::string_view name) {
        const QString file = latin1(name);
        QTest::addRow("%s %s", qPrintable(table), qPrintable(file)) << file;
    };
    add(QStringLiteral("catalogue"), "dino.txt");
    for (const SpeciesMedia &row : species_media_table) {
        add(QStringLiteral("species %1 picture").arg(latin1(row.id)), row.picture);
        add(QStringLiteral("species %1 sound").arg(latin1(row.id)), row.sound);
    }
    for (const CaptionPicture &row : order_table)
        add(QStringLiteral("order"), row.picture);
    for (const CaptionPicture &row : family_table)
        add(QStringLiteral("family"), row.picture);
    for (const SizeRange &row : size_table)
        add(QStringLiteral("size"), row.picture);
    add(QStringLiteral("time line"), time_line_picture);
    for (std::string_view sound : ambient_sounds)
        add(QStringLiteral("ambient"), sound);
    add(QStringLiteral("match"), pair_found_sound);
    add(QStringLiteral("match"), pair_missed_sound);
    for (const CardBack &row : card_backs)
        add(QStringLiteral("card back"), row.picture);
}

void TestProgramFiles::every_file_the_tables_name()
{
    QFETCH(QString, file);

    // The macro and "/" are adjacent literals, so they join at compile time. The file name is
    // appended at run time.
    const QString path = QStringLiteral(BRONTOLEX_PROGRAM_DIR "/") + file;
    QFile opened(path);
    QVERIFY2(opened.open(QIODevice::ReadOnly), qPrintable(path + QStringLiteral(" is missing")));
    // Twelve bytes hold a WAV file's RIFF header: the tag, a four-byte size, then WAVE.
    const QByteArray head = opened.read(12);
    // A .bmp file must be recognised as bmp and must decode. The reader's error message is printed
    // on failure.
    if (file.endsWith(u".bmp")) {
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));
    } else if (file.endsWith(u".wav")) {
        QVERIFY2(head.startsWith("RIFF") && head.mid(8, 4) == "WAVE", qPrintable(path));
    } else {
        // The only other name added is the catalogue. It must hold at least the catalogue_length
        // bytes that are taken as the catalogue text.
        QVERIFY(opened.size() >= catalogue_length);
    }
}

QTEST_MAIN(TestProgramFiles)
#include "tst_program_files.moc"
