// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/main_window.h"
#include "browser/main_window_controller.h"
#include "browser/program.h"
#include "toolkit/circle_shape.h"
#include "toolkit/image_box.h"
#include "toolkit/picture_button.h"

#include "catalogue_fixture.h"
#include "program_folder.h"
#include "started_program.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace brontolex;
using namespace brontolex::test;

namespace {

// Returns the field the way a fixed-width cut shows it: shorter values are padded with spaces and
// longer ones are cut to `width`, since leftJustified is called with truncation on. For example,
// "Dino 02" at width 18 becomes 7 characters followed by 11 spaces.
QString padded(const QByteArray &value, int width)
{
    return QString::fromLatin1(value.leftJustified(width, ' ', true));
}

// Returns the caption that the tests treat as the record's name. Expected values are built with
// padded(name, 18), so the comparison keeps trailing spaces.
QString name_shown(const StartedProgram &program)
{
    return program.ui().name_label->text();
}

// Works out the 1-based record number from the controller's start offset, taking records as 411
// characters long. A start of 1 gives record 1, and 823 gives (822 / 411) + 1 = 3.
int record_shown(const StartedProgram &program)
{
    return (program.main_controller().rec_start() - 1) / 411 + 1;
}

// Strips spaces from both ends before parsing, so " 42" and "99 " both become numbers. A field
// that is not a number parses as 0, because QByteArray::toInt returns 0 on failure.
int marker_value(const QByteArray &field)
{
    return field.trimmed().toInt();
}

// What a display of `record` must show, control by control: each caption
// exactly as the fields are cut out of the file, spaces kept and nothing
// trimmed, the markers at the record's places, its picture and its sound.
QStringList expected_display(const FixtureRecord &record, const QString &time, const QString &picture,
                             const QString &sound, int description_length = 263)
{
    // The picture is compared by its size alone. This only tells pictures apart because each
    // fixture picture file has its own size.
    const QSize size = ProgramFolder::picture_size(picture);
    return {
        u"text_name: "_s + padded(record.name, 18),
        u"text_phon: "_s + u" "_s + padded(record.pronunciation, 21),
        u"text_latin: "_s + u"Latin for "_s + padded(record.meaning, 20),
        u"text_order: "_s + u" "_s + padded(record.order, 18),
        u"text_family: "_s + u" "_s + padded(record.family, 18),
        u"text_time: "_s + time,
        u"text_where: "_s + u" "_s + padded(record.location, 22),
        u"text_length: "_s + u" Length= "_s + padded(record.length_ft, 2) + u" Feet"_s,
        u"dino_text: "_s + padded(record.description, 263).left(description_length),
        u"Text7: "_s + u" "_s + padded(record.name, 18),
        u"Shape1: %1,%2"_s.arg(marker_value(record.marker1_x)).arg(marker_value(record.marker1_y)),
        u"Shape2: %1,%2"_s.arg(marker_value(record.marker2_x)).arg(marker_value(record.marker2_y)),
        u"dinopix: %1x%2"_s.arg(size.width()).arg(size.height()),
        u"species_wav: "_s + sound,
    };
}

// Reads the live controls with the same prefixes and in the same order as expected_display. A
// QCOMPARE of the two lists then pairs them entry by entry, and a mismatch names the control that
// differs. Markers appear as their x,y position and the species picture as its size.
QStringList display_shown(const StartedProgram &program)
{
    const MainWindowControls &c = program.ui();
    const QSize size = c.species_picture->picture().size();
    return {
        u"text_name: "_s + c.name_label->text(),
        u"text_phon: "_s + c.pronunciation_label->text(),
        u"text_latin: "_s + c.latin_label->text(),
        u"text_order: "_s + c.order_label->text(),
        u"text_family: "_s + c.family_label->text(),
        u"text_time: "_s + c.period_label->text(),
        u"text_where: "_s + c.where_label->text(),
        u"text_length: "_s + c.length_label->text(),
        u"dino_text: "_s + c.description->text(),
        u"Text7: "_s + c.species_shown->toPlainText(),
        u"Shape1: %1,%2"_s.arg(c.site1_marker->x()).arg(c.site1_marker->y()),
        u"Shape2: %1,%2"_s.arg(c.site2_marker->x()).arg(c.site2_marker->y()),
        u"dinopix: %1x%2"_s.arg(size.width()).arg(size.height()),
        u"species_wav: "_s + program.main_controller().species_wav(),
    };
}

// The controls of the fact panels, in the order a change of record hides
// them.
const QStringList panel_control_names{
    u"Line1"_s,      u"Line2"_s,      u"Label1"_s,   u"Label2"_s,   u"close_size"_s, u"close_ord"_s,
    u"close_tree"_s, u"close_time"_s, u"sp_pix"_s,   u"fam_pix"_s,  u"order_pix"_s,  u"timepix"_s,
    u"text_tri"_s,   u"time_tri"_s,   u"text_cre"_s, u"time_jur"_s, u"text_jur"_s,   u"time_cre"_s,
};

} // namespace

// Each slot starts a fresh StartedProgram, which opens on the title screen. Slots that need
// special data pass a lambda that edits fixture record r, numbered from 1, before the catalogue is
// written. Navigation goes through left/right arrow clicks and through choose, which picks an
// entry from the species list.
class TestRecordDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrows_data();
    void arrows();
    void every_field_written_as_read();
    void period_captions_data();
    void period_captions();
    void last_record_description_is_cut();
    void search_by_first_seven_characters();
    void search_shows_what_an_arrow_shows_data();
    void search_shows_what_an_arrow_shows();
    void search_and_arrows_treat_the_era_flag_differently();
    void every_display_closes_the_panels();
    void species_media_data();
    void species_media();
    void title_screen_until_first_display();
};

// Each row is a string of arrow clicks, 'l' for left and 'r' for right, played from start-up,
// together with the record that should end up shown. The rows cover the edges: left on record 1
// stays put, and right on record 45 wraps back to 1.
void TestRecordDisplay::arrows_data()
{
    QTest::addColumn<QString>("clicks"); // l and r, in order
    QTest::addColumn<int>("record");

    QTest::newRow("first right after start-up") << "r" << 2;
    // Start-up already sits at offset 1, so a left click shows record 1 rather than moving off the
    // end.
    QTest::newRow("first left after start-up") << "l" << 1;
    QTest::newRow("left on record 1 stays") << "ll" << 1;
    QTest::newRow("right then left") << "rrl" << 2;
    QTest::newRow("right up to record 45") << QString(44, u'r') << 45;
    QTest::newRow("right on record 45 wraps") << QString(45, u'r') << 1;
    QTest::newRow("left from record 45") << QString(44, u'r') + u'l' << 44;
}

// Checks the raw offset (record 45 means 1 + 411 × 44 = 18085) as well as the name. It also checks
// that the era flag is off after any arrow click, even a left click that leaves the record
// unchanged.
void TestRecordDisplay::arrows()
{
    QFETCH(QString, clicks);
    QFETCH(int, record);

    StartedProgram program;
    for (QChar click : clicks)
        click == u'l' ? program.left() : program.right();
    QCOMPARE(program.main_controller().rec_start(), 1 + 411 * (record - 1));
    QCOMPARE(name_shown(program), padded(fixture_record(record).name, 18));
    QCOMPARE(program.main_controller().era_text_on(), false);
}

// Record 2 is filled with values that each test one way a caption might reformat a field. These
// are padding, leading spaces, markup characters and markers with spaces on either side. A single
// right click then shows that record.
void TestRecordDisplay::every_field_written_as_read()
{
    StartedProgram program([](int r, FixtureRecord &record) {
        if (r == 2) {
            record.name = "Stegosaurus";
            record.pronunciation = "STEG-oh-SORE-us";
            record.meaning = "roof lizard";
            record.order = "ORNITHISCHIA";
            record.family = "STEGOSAURIA";
            record.period_code = "LJ";
            record.location = "USA, Portugal";
            record.length_ft = " 7";
            record.marker1_x = "  7"; // spaces before the digits are allowed
            record.marker1_y = " 42";
            record.marker2_x = "600";
            record.marker2_y = "99 ";
            record.description = "It had <b>plates</b> & spikes.";
        }
    });
    program.right();
    const MainWindowControls &c = program.ui();
    // "Stegosaurus" has 11 characters, so it is padded to the field's 18 with 7 spaces.
    QCOMPARE(c.name_label->text(), QStringLiteral("Stegosaurus       "));
    // The caption adds one leading space in front of the 21-wide field, giving 22 characters in
    // all.
    QCOMPARE(c.pronunciation_label->text(), QStringLiteral(" STEG-oh-SORE-us      "));
    QCOMPARE(c.latin_label->text(), QStringLiteral("Latin for roof lizard         "));
    QCOMPARE(c.order_label->text(), QStringLiteral(" ORNITHISCHIA      "));
    QCOMPARE(c.family_label->text(), QStringLiteral(" STEGOSAURIA       "));
    // The two-letter code "LJ" is replaced by its caption from the period table.
    QCOMPARE(c.period_label->text(), QStringLiteral(" LATE JURASSIC"));
    QCOMPARE(c.where_label->text(), QStringLiteral(" USA, Portugal         "));
    // The field " 7" keeps its own space, so the result shows two spaces between "Length=" and the
    // 7.
    QCOMPARE(c.length_label->text(), QStringLiteral(" Length=  7 Feet"));
    QCOMPARE(c.description->text(), padded("It had <b>plates</b> & spikes.", 263));
    // The description must be plain text, so "<b>" appears literally and is not rendered as bold.
    QCOMPARE(c.description->textFormat(), Qt::PlainText);
    QCOMPARE(c.species_shown->toPlainText(), QStringLiteral(" Stegosaurus       "));
    QCOMPARE(c.site1_marker->pos(), QPoint(7, 42));
    QCOMPARE(c.site2_marker->pos(), QPoint(600, 99));
}

// Codes found in the table show their caption. Any other code, including lower-case and blank
// ones, is shown as it stands after one space. So the blank "  " becomes three spaces.
void TestRecordDisplay::period_captions_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("caption");

    QTest::newRow("LJ") << QByteArray("LJ") << QStringLiteral(" LATE JURASSIC");
    QTest::newRow("LT") << QByteArray("LT") << QStringLiteral(" LATE TRIASSIC");
    QTest::newRow("LC") << QByteArray("LC") << QStringLiteral(" LATE CRETACEOUS");
    QTest::newRow("EJ") << QByteArray("EJ") << QStringLiteral(" EARLY JURASSIC");
    QTest::newRow("ET") << QByteArray("ET") << QStringLiteral(" EARLY TRIASSIC");
    QTest::newRow("EC") << QByteArray("EC") << QStringLiteral(" EARLY CRETACEOUS");
    QTest::newRow("MT") << QByteArray("MT") << QStringLiteral(" MIDDLE TRIASSIC");
    QTest::newRow("middle Jurassic has no row") << QByteArray("MJ") << QStringLiteral(" MJ");
    QTest::newRow("lower case is no match") << QByteArray("lj") << QStringLiteral(" lj");
    QTest::newRow("blank code") << QByteArray("  ") << QStringLiteral("   ");
}

// Records 2 and 3 get the same code. The arrow path is checked on record 2 and the search path on
// record 3, and record 3 is renamed so it can be picked from the list.
void TestRecordDisplay::period_captions()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, caption);

    StartedProgram program([&](int r, FixtureRecord &record) {
        if (r == 2 || r == 3)
            record.period_code = code;
        if (r == 3)
            record.name = "Searched";
    });
    program.right();
    QCOMPARE(program.ui().period_label->text(), caption);
    // The search looks the period up in the same table.
    program.left();
    QVERIFY(program.choose(QStringLiteral("Searched          ")));
    QCOMPARE(record_shown(program), 3);
    QCOMPARE(program.ui().period_label->text(), caption);
}

void TestRecordDisplay::last_record_description_is_cut()
{
    // 20 characters × 14 = 280, cut to 263, so the text fills the whole description field.
    const QByteArray long_text = QByteArray("A long description. ").repeated(14).left(263);
    StartedProgram program([&](int r, FixtureRecord &record) {
        if (r == 45)
            record.description = long_text;
    });
    program.right(44);
    QCOMPARE(record_shown(program), 45);
    // Only 168 characters are shown, because the catalogue file ends 168 characters into the last
    // record's description.
    QCOMPARE(program.ui().description->text(), QString::fromLatin1(long_text.left(168)));
}

void TestRecordDisplay::search_by_first_seven_characters()
{
    StartedProgram program([](int r, FixtureRecord &record) {
        if (r == 3)
            record.name = "Stegosaurus B";
        if (r == 7)
            record.name = "Stegosaurus A";
        if (r == 9)
            record.name = "Stegoceras";
    });
    // "Stegosaurus A" sorts first but is record 7: the earlier record 3
    // shares its first 7 characters and wins.
    QVERIFY(program.choose(QStringLiteral("Stegosaurus A     ")));
    // The records also have distinct markers and sounds, so the position (403, 23) and "nodo.wav"
    // below confirm that record 3 is shown, not just its name.
    QCOMPARE(record_shown(program), 3);
    QCOMPARE(name_shown(program), QStringLiteral("Stegosaurus B     "));
    QCOMPARE(program.ui().species_shown->toPlainText(), QStringLiteral(" Stegosaurus B     "));
    QCOMPARE(program.ui().site1_marker->pos(), QPoint(403, 23));
    QCOMPARE(program.main_controller().species_wav(), QStringLiteral("nodo.wav"));

    // "Stegoceras" differs from "Stegosaurus" within the first 7 characters ("Stegoce" against
    // "Stegosa"), so the search finds record 9 itself.
    QVERIFY(program.choose(QStringLiteral("Stegoceras        ")));
    QCOMPARE(record_shown(program), 9);

    // The arrows go on from the record found.
    program.right();
    // The search sets the controller's offset, so the next arrow click counts from record 9.
    QCOMPARE(record_shown(program), 10);
}

// Each row sets the period code and length of one record and gives the caption, picture and sound
// expected for it. Record 18 shows that a picture and its sound need not share a file stem. Record
// 30 uses a code that is not in the period table. Record 45 has a blank length and a cut
// description.
void TestRecordDisplay::search_shows_what_an_arrow_shows_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QByteArray>("period_code");
    QTest::addColumn<QByteArray>("length_ft");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("sound");

    QTest::newRow("record 2, one-digit length")
        << 2 << QByteArray("LJ") << QByteArray(" 7") << u" LATE JURASSIC"_s << u"anch.bmp"_s << u"anch.wav"_s;
    QTest::newRow("record 18, stems differ")
        << 18 << QByteArray("EC") << QByteArray("6 ") << u" EARLY CRETACEOUS"_s << u"drypto.bmp"_s << u"velo.wav"_s;
    QTest::newRow("record 30, a code without a period")
        << 30 << QByteArray("MJ") << QByteArray("30") << u" MJ"_s << u"ankly.bmp"_s << u"anky.wav"_s;
    QTest::newRow("record 45, description cut")
        << 45 << QByteArray("LC") << QByteArray("  ") << u" LATE CRETACEOUS"_s << u"troodon.bmp"_s << u"troo.wav"_s;
}

void TestRecordDisplay::search_shows_what_an_arrow_shows()
{
    QFETCH(int, record);
    QFETCH(QByteArray, period_code);
    QFETCH(QByteArray, length_ft);
    QFETCH(QString, time);
    QFETCH(QString, picture);
    QFETCH(QString, sound);

    // The same edit is applied to the catalogue and to a local copy of the record, so the expected
    // display comes from the very bytes the program reads. Putting r into the pronunciation makes
    // every record's display different.
    const auto edit = [&](int r, FixtureRecord &fields) {
        fields.pronunciation = "  SPAY-sez " + QByteArray::number(r); // leading spaces are kept
        fields.meaning = " odd lizard";
        fields.location = "Utah, USA";
        // Short descriptions end in the field's spaces; the last one runs
        // past the end of the file.
        fields.description = r == 45 ? QByteArray("Cut where the file ends. ").repeated(11).left(263)
                                     : QByteArray("Spaces at the end stay.");
        if (r == record) {
            fields.period_code = period_code;
            fields.length_ft = length_ft;
        }
    };
    StartedProgram program(edit);
    FixtureRecord fields = fixture_record(record);
    edit(record, fields);
    // The file ends 168 characters into the last description.
    const QStringList expected = expected_display(fields, time, picture, sound, record == 45 ? 168 : 263);

    // The program starts on record 1, so record - 1 right clicks reach the target.
    program.right(record - 1);
    QCOMPARE(record_shown(program), record);
    QCOMPARE(display_shown(program), expected);

    // Somewhere else first, so every caption has to be written again.
    program.right();
    // This guards the search check below. Without it, a search that rewrote nothing would still
    // compare equal to the expected display.
    QVERIFY(display_shown(program) != expected);
    QVERIFY(program.choose(padded(fields.name, 18)));
    QCOMPARE(record_shown(program), record);
    QCOMPARE(display_shown(program), expected);
}

// The era flag is on at start-up. Searching leaves the flag as it is, while an arrow click turns
// it off. Once it is off, a later search keeps it off.
void TestRecordDisplay::search_and_arrows_treat_the_era_flag_differently()
{
    StartedProgram program;
    QCOMPARE(program.main_controller().era_text_on(), true);
    QVERIFY(program.choose(QStringLiteral("Dino 05           ")));
    QCOMPARE(program.main_controller().era_text_on(), true); // the search leaves it
    QCOMPARE(program.ui().species_shown->toPlainText(), QStringLiteral(" Dino 05           "));
    program.right();
    QCOMPARE(program.main_controller().era_text_on(), false); // an arrow clears it
    QCOMPARE(program.ui().species_shown->toPlainText(), QStringLiteral(" Dino 06           "));
    QVERIFY(program.choose(QStringLiteral("Dino 20           ")));
    QCOMPARE(program.main_controller().era_text_on(), false);
    QCOMPARE(record_shown(program), 20);
}

void TestRecordDisplay::every_display_closes_the_panels()
{
    StartedProgram program;
    const MainWindowControls &c = program.ui();
    QList<QWidget *> panel;
    for (const QString &name : panel_control_names) {
        const QList<QWidget *> found = program.main_controller().window()->findChildren<QWidget *>(name);
        // Each panel name must match exactly one child widget of the window. Otherwise the
        // visibility checks below could look at the wrong widget.
        QCOMPARE(found.size(), 1);
        panel << found.first();
    }
    // hide_panels works through the window's own list: it is this one.
    QStringList listed;
    for (QWidget *control : c.panel_controls())
        listed << control->objectName();
    // The window's own list must have the same members in the same order as panel_control_names.
    QCOMPARE(listed, panel_control_names);

    const auto open_all = [&] {
        for (QWidget *control : panel)
            control->show();
    };
    const auto still_open = [&] {
        QStringList open;
        for (QWidget *control : panel) {
            if (control->isVisible())
                open << control->objectName();
        }
        return open;
    };

    // Before each kind of record change, every panel control is shown again. This proves that
    // right, left and a list search each hide all of them.
    open_all();
    QCOMPARE(still_open(), panel_control_names);
    program.right();
    QCOMPARE(still_open(), QStringList());
    open_all();
    program.left();
    QCOMPARE(still_open(), QStringList());
    open_all();
    QVERIFY(program.choose(QStringLiteral("Dino 30           ")));
    QCOMPARE(still_open(), QStringList());

    // The markers are no panel: they stay, moved to the record's places.
    QVERIFY(c.site1_marker->isVisible());
    QVERIFY(c.site2_marker->isVisible());
    // These are record 30's marker positions from the fixture.
    QCOMPARE(c.site1_marker->pos(), QPoint(430, 50));
    QCOMPARE(c.site2_marker->pos(), QPoint(530, 90));
    for (QWidget *stays : std::initializer_list<QWidget *>{c.name_label, c.species_shown, c.species_list,
                                                           c.species_picture, c.previous_button, c.next_button,
                                                           c.phonetic_button, c.size_button, c.description})
        QVERIFY(stays->isVisible());
}

// The ids are compared as raw two-character strings. " 1" and "1 " do not match "01", and the same
// goes for blank, unknown and non-numeric ids. For those rows, an empty picture and sound mean the
// previous record's media stay on screen.
void TestRecordDisplay::species_media_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("picture"); // empty: the picture and sound before stay
    QTest::addColumn<QString>("sound");

    // Ids 42 and 43 lead to the same picture but to different sounds.
    QTest::newRow("42 shows the tyrannosaur") << QByteArray("42") << "tyranno.bmp"
                                              << "tera.wav";
    QTest::newRow("43 shares the picture") << QByteArray("43") << "tyranno.bmp"
                                           << "tyra.wav";
    QTest::newRow("04 stems differ") << QByteArray("04") << "archae.bmp"
                                     << "arch.wav";
    QTest::newRow("14 picture coel1") << QByteArray("14") << "coel1.bmp"
                                      << "coel2.wav";
    QTest::newRow("01 away from record 1") << QByteArray("01") << "allo.bmp"
                                           << "allo.wav";
    QTest::newRow("leading space") << QByteArray(" 1") << QString() << QString();
    QTest::newRow("trailing space") << QByteArray("1 ") << QString() << QString();
    QTest::newRow("blank id") << QByteArray("  ") << QString() << QString();
    QTest::newRow("no such species") << QByteArray("46") << QString() << QString();
    QTest::newRow("not a number") << QByteArray("ab") << QString() << QString();
}

void TestRecordDisplay::species_media()
{
    QFETCH(QByteArray, id);
    QFETCH(QString, picture);
    QFETCH(QString, sound);

    // The id under test is record 4's, reached from record 3 ("03", the
    // nodosaur), so an id in no row must keep record 3's picture and sound,
    // and an id read as if it were "01" would show the allosaur.
    StartedProgram program([&](int r, FixtureRecord &record) {
        if (r == 4)
            record.id = id;
    });
    const QString expected_picture = picture.isEmpty() ? QStringLiteral("nodo.bmp") : picture;
    const QString expected_sound = sound.isEmpty() ? QStringLiteral("nodo.wav") : sound;
    // A QCOMPARE inside this lambda only returns from the lambda. That is why each call is
    // followed by a check of QTest::currentTestFailed.
    const auto check = [&](const QString &shown_picture, const QString &shown_sound) {
        QCOMPARE(program.ui().species_picture->size(), ProgramFolder::picture_size(shown_picture));
        // The picture box stays at the same position whatever picture it holds; only its size
        // follows the picture.
        QCOMPARE(program.ui().species_picture->pos(), QPoint(37, 32));
        QCOMPARE(program.main_controller().species_wav(), shown_sound);
    };

    program.right(2);
    QCOMPARE(record_shown(program), 3);
    check(QStringLiteral("nodo.bmp"), QStringLiteral("nodo.wav"));
    if (QTest::currentTestFailed())
        return;

    program.right();
    QCOMPARE(record_shown(program), 4);
    check(expected_picture, expected_sound);
    if (QTest::currentTestFailed())
        return;
    // The rest of the record is shown all the same.
    QCOMPARE(name_shown(program), QStringLiteral("Dino 04           "));

    // The same through the species list, again coming from record 3.
    program.left();
    check(QStringLiteral("nodo.bmp"), QStringLiteral("nodo.wav"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(program.choose(QStringLiteral("Dino 04           ")));
    QCOMPARE(record_shown(program), 4);
    check(expected_picture, expected_sound);
    QCOMPARE(name_shown(program), QStringLiteral("Dino 04           "));
}

// Until the first record is displayed, the window shows its title state. There is no sound, the
// picture box is 298 × 178, a search prompt appears, the period caption is a single space, and the
// markers sit at their title positions.
void TestRecordDisplay::title_screen_until_first_display()
{
    StartedProgram program;
    const MainWindowControls &c = program.ui();
    QCOMPARE(program.main_controller().species_wav(), QString());
    QCOMPARE(c.species_picture->size(), QSize(298, 178));
    QVERIFY(c.species_shown->toPlainText().startsWith(u" Click to search ----->"));
    QCOMPARE(c.period_label->text(), QStringLiteral(" "));
    QCOMPARE(c.site1_marker->pos(), QPoint(557, 42));
    QCOMPARE(c.site2_marker->pos(), QPoint(408, 51));
    // Typing into Text7 changes nothing else, and the next display overwrites it.
    QTest::keyClicks(c.species_shown, QStringLiteral("Rex"));
    // Typing into the species box does not move the record offset. The next arrow click then
    // replaces the typed text with record 2's name.
    QCOMPARE(program.main_controller().rec_start(), 1);
    program.right();
    QCOMPARE(c.species_shown->toPlainText(), QStringLiteral(" Dino 02           "));
}

QTEST_MAIN(TestRecordDisplay)
#include "tst_record_display.moc"
