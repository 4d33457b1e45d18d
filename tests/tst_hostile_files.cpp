// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/main_window.h"
#include "browser/main_window_controller.h"
#include "browser/program.h"
#include "catalogue/record_layout.h"
#include "catalogue/windows1252.h"
#include "sound/wave_device.h"
#include "toolkit/picture_button.h"

#include "catalogue_fixture.h"
#include "driver_run.h"
#include "program_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;
using namespace brontolex;
using namespace brontolex::test;

namespace {

QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(path));
    return file.readAll();
}

// A field as the program cuts it out of the file: its bytes padded to the
// field's width, decoded the way the catalogue is.
QString field_text(const QByteArray &value, FieldSpec layout)
{
    return from_windows1252(value.leftJustified(layout.width, ' ', true));
}

// The same picture with other pixel counts in its header; the pixels that
// follow stay those of the small picture.
QByteArray with_claimed_size(QByteArray bmp, qint32 width, qint32 height)
{
    qToLittleEndian(width, bmp.data() + 18);
    qToLittleEndian(height, bmp.data() + 22);
    return bmp;
}

} // namespace

// Files in the program folder that are damaged, hand-edited or not what
// their names say. The program shows text from the catalogue as written, and
// a picture it cannot show in full ends it with a report naming the file,
// never a half-black picture or a hang.
class TestHostileFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_fields_shown_as_written_data();
    void text_fields_shown_as_written();
    void lines_ending_in_line_feed_only();
    void program_ends_data();
    void program_ends();
    void sound_files_that_cannot_play_data();
    void sound_files_that_cannot_play();
};

void TestHostileFiles::text_fields_shown_as_written_data()
{
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("binary bytes") << QByteArray("\x01\x02\x1b\x7f\x81\x8d\x9d\xfe\xff");
    // A NUL must not cut a caption short, as a C string would.
    QTest::newRow("NUL bytes") << QByteArray("a\0b\0\0c", 6);
    QTest::newRow("NUL first") << QByteArray("\0\0zz", 4);
    QTest::newRow("bold markup") << QByteArray("<b>x</b>");
    QTest::newRow("picture markup") << QByteArray("<img src=x>");
    QTest::newRow("markup with an entity") << QByteArray("a &amp; <i>b</i>");
}

void TestHostileFiles::text_fields_shown_as_written()
{
    QFETCH(QByteArray, value);

    ProgramFolder folder;
    folder.write_species_pictures();
    folder.write_catalogue(catalogue_bytes([&](int, FixtureRecord &record) {
        record.name = value;
        record.pronunciation = value;
        record.meaning = value;
        record.order = value;
        record.family = value;
        record.location = value;
        record.description = value;
    }));
    const auto program = start_program(folder.path());
    const MainWindowControls &c = program->main_controller().window()->controls();
    c.next_button->click();
    c.where_button->click();

    const QList<std::pair<QLabel *, QString>> expected{
        {c.name_label, field_text(value, field::name)},
        {c.pronunciation_label, u" "_s + field_text(value, field::pronunciation)},
        {c.latin_label, u"Latin for "_s + field_text(value, field::meaning)},
        {c.order_label, u" "_s + field_text(value, field::order)},
        {c.family_label, u" "_s + field_text(value, field::family)},
        {c.where_label, u" "_s + field_text(value, field::location)},
        {c.description, field_text(value, field::description)},
        {c.map_name_label, field_text(value, field::name)},
        {c.map_place_label, u"lived in "_s + field_text(value, field::location)},
    };
    for (const auto &[label, text] : expected) {
        QCOMPARE(label->text(), text);
        // Every label showing catalogue text draws it as plain text, so
        // markup shows as its characters and no picture is fetched.
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }
    QCOMPARE(c.species_list->itemText(0), field_text(value, field::name));
    // Drawing the window with these captions must not fail either.
    QVERIFY(!program->main_controller().window()->grab().isNull());
}

// The catalogue is read at fixed places, 411 characters a record, whatever
// its lines say. A file saved with line feeds alone (409 characters and a
// line feed, 410 a record) is one character short per record: it is long
// enough to load, and record r is read r - 1 characters late, so its fields
// show shifted text. The second record still shows (its name lost its first
// letter); the third record's map position reads "3 2" and ends the program
// with the report (see program_ends).
void TestHostileFiles::lines_ending_in_line_feed_only()
{
    QByteArray bytes;
    for (int r = 1; r <= record_count; ++r)
        bytes += record_bytes(fixture_record(r)).left(record_length - 2) + '\n';
    QVERIFY(bytes.size() >= catalogue_length);

    ProgramFolder folder;
    folder.write_species_pictures();
    folder.write_catalogue(bytes);
    const auto program = start_program(folder.path());
    const MainWindowControls &c = program->main_controller().window()->controls();
    QCOMPARE(c.species_list->count(), record_count);
    // The species list is sorted; the shifted name is in it as read.
    QVERIFY(c.species_list->findText(u"ino 02"_s.leftJustified(field::name.width)) >= 0);

    // From the title screen the arrow shows the second record.
    c.next_button->click();
    QCOMPARE(program->main_controller().rec_start(), record_start(2));
    const auto read_at = [&](int r, FieldSpec layout) {
        return from_windows1252(bytes.mid(record_start(r) - 1 + layout.offset, layout.width));
    };
    QCOMPARE(c.name_label->text(), u"ino 02"_s.leftJustified(field::name.width));
    QCOMPARE(c.where_label->text(), u" "_s + read_at(2, field::location));
    QCOMPARE(c.description->text(), read_at(2, field::description));
}

void TestHostileFiles::program_ends_data()
{
    QTest::addColumn<QString>("file"); // the file the fixture spoils
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("report");

    const QStringList species{u"click:right"_s};
    const QStringList card_back{u"trigger:playmatch"_s, u"trigger:cardtri"_s};
    const struct
    {
        const char *row;
        QString file;
        QStringList actions;
        QString what;
    } pictures[] = {
        {"species picture", u"anch.bmp"_s, species, u"The species picture anch.bmp"_s},
        {"card back", u"card2.bmp"_s, card_back, u"The card back card2.bmp"_s},
    };
    for (const auto &p : pictures) {
        const auto row = [&](const char *damage) -> QTestData & { return QTest::addRow("%s, %s", p.row, damage); };
        row("text file") << p.file << u"text"_s << p.actions << p.what + u" is not a picture"_s;
        row("first 200 bytes") << p.file << u"truncated"_s << p.actions << p.what + u" is damaged (it ends early)."_s;
        row("one byte short") << p.file << u"one byte short"_s << p.actions
                              << p.what + u" is damaged (it ends early)."_s;
        row("30000 x 30000 pixels") << p.file << u"huge"_s << p.actions
                                    << p.what + u" is damaged (it claims 30000 x 30000 pixels)."_s;
        row("0 x 100 pixels") << p.file << u"no columns"_s << p.actions
                              << p.what + u" is damaged (it claims 0 x 100 pixels)."_s;
        row("100 x 0 pixels") << p.file << u"no rows"_s << p.actions
                              << p.what + u" is damaged (it claims 100 x 0 pixels)."_s;
        row("zero bytes") << p.file << u"empty"_s << p.actions << p.what + u" is empty."_s;
        row("a folder") << p.file << u"folder"_s << p.actions << p.what + u" cannot be opened"_s;
    }

    // Read 411 characters a record, the line-feed-only file's third record
    // has "3 2" where its first map position should be.
    QTest::newRow("lines ending in line feed only, record 3")
        << u"dino.txt"_s << u"line feeds"_s << QStringList{u"click:right"_s, u"click:right"_s}
        << u"The first map position of record 3 in dino.txt is not a number: \"3 2\"."_s;
}

void TestHostileFiles::program_ends()
{
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QStringList, actions);
    QFETCH(QString, report);

    ProgramFolder folder;
    folder.write_species_pictures();
    folder.write_catalogue(catalogue_bytes());
    for (const QString &back : {u"card1.bmp"_s, u"card2.bmp"_s, u"card4.bmp"_s})
        folder.write_picture(back, QSize(80, 60));

    if (file.endsWith(u".bmp")) {
        // 24 bits a pixel, rows of whole 32-bit words: the real thing the
        // damaged files are cut from.
        const QByteArray bmp = file_bytes(folder.file(file));
        QVERIFY(bmp.size() > 200);
        if (damage == u"text")
            folder.write(file, "This is a note, saved under a picture's name.\r\n");
        else if (damage == u"truncated")
            folder.write(file, bmp.left(200));
        else if (damage == u"one byte short")
            folder.write(file, bmp.left(bmp.size() - 1));
        else if (damage == u"huge")
            folder.write(file, with_claimed_size(bmp, 30000, 30000));
        else if (damage == u"no columns")
            folder.write(file, with_claimed_size(bmp, 0, 100));
        else if (damage == u"no rows")
            folder.write(file, with_claimed_size(bmp, 100, 0));
        else if (damage == u"empty")
            folder.write(file, QByteArray());
        else if (damage == u"folder") {
            folder.remove(file);
            QVERIFY(QDir(folder.path()).mkdir(file));
        }
    } else if (damage == u"line feeds") {
        QByteArray bytes;
        for (int r = 1; r <= record_count; ++r)
            bytes += record_bytes(fixture_record(r)).left(record_length - 2) + '\n';
        folder.write_catalogue(bytes);
    }

    const DriverRun run = run_driver(folder.path(), actions);
    QVERIFY(run.finished);
    const QString &out = run.out;
    const QString &err = run.err;

    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.code, 1);
    QVERIFY2(!out.contains(u"done"), qPrintable(out));
    QVERIFY2(err.contains(report), qPrintable(err));
    QVERIFY2(out.contains(u"message: Brontolex has to stop."), qPrintable(out));
    QVERIFY2(out.contains(report), qPrintable(out));
    // The windows stay in sight, the main one among them, and the box sits
    // over what was shown; only the box takes input.
    const QStringList lines = out.split(u'\n');
    const auto listed = [&](const QString &heading) {
        for (const QString &line : lines) {
            if (line.startsWith(heading))
                return line.mid(heading.size()).split(u' ');
        }
        return QStringList();
    };
    QVERIFY2(listed(u"windows shown behind it: "_s).contains(u"dino"_s), qPrintable(out));
    QVERIFY2(!listed(u"box over: "_s).contains(u"none"_s), qPrintable(out));
    QVERIFY2(out.contains(u"windows taking input: none\n"), qPrintable(out));
    QVERIFY2(out.contains(u"box takes input: yes\n"), qPrintable(out));
    QVERIFY2(out.contains(u"text format: plain\n"), qPrintable(out));
}

// A sound file that cannot be played is simply not heard: no report, no
// crash, and the device plays the next file as before.
void TestHostileFiles::sound_files_that_cannot_play_data()
{
    QTest::addColumn<QString>("damage");

    QTest::newRow("garbage") << u"garbage"_s;
    QTest::newRow("RIFF header, then garbage") << u"riff"_s;
    QTest::newRow("empty") << u"empty"_s;
    QTest::newRow("a folder") << u"folder"_s;
    QTest::newRow("missing") << u"missing"_s;
}

void TestHostileFiles::sound_files_that_cannot_play()
{
    QFETCH(QString, damage);

    ProgramFolder folder;
    const QString name = u"grunt.wav"_s;
    if (damage == u"garbage")
        folder.write(name, QByteArray(5000, '\xa5'));
    else if (damage == u"riff")
        folder.write(name, QByteArray("RIFF\xff\xff\xff\x7fWAVEfmt ") + QByteArray(3000, '\x01'));
    else if (damage == u"empty")
        folder.write(name, QByteArray());
    else if (damage == u"folder")
        QVERIFY(QDir(folder.path()).mkdir(name));

    WaveDevice device(folder.path(), make_audio_backend(QStringLiteral(BRONTOLEX_PROGRAM_DIR)));
    set_up_wave_device(device);
    play_wave(device, name);
    QTest::qWait(300);
    play_wave(device, name);
    QTest::qWait(300);
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<QMessageBox *>(window), qPrintable(window->objectName()));
}

QTEST_MAIN(TestHostileFiles)
#include "tst_hostile_files.moc"
