// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/main_window.h"
#include "browser/main_window_controller.h"
#include "browser/program.h"
#include "toolkit/circle_shape.h"
#include "toolkit/image_box.h"
#include "toolkit/line_shape.h"
#include "toolkit/picture_button.h"

#include "catalogue_fixture.h"
#include "driver_run.h"
#include "program_folder.h"
#include "started_program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>

#include <functional>

using namespace brontolex;
using namespace brontolex::test;
using namespace Qt::StringLiterals;

namespace {

// Which fixture panel picture a box holds: its file name, or "none".
QString picture_in(const QWidget *box)
{
    // Assumes the box is an ImageBox. The picture is identified only by its pixel size, which is
    // looked up through ProgramFolder. An empty pixmap reports "none", and a size that matches no
    // fixture picture reports "unknown picture".
    const QPixmap picture = qobject_cast<const ImageBox *>(box)->picture();
    if (picture.isNull())
        return u"none"_s;
    const QString name = ProgramFolder::panel_picture_named_by_size(picture.size());
    return name.isEmpty() ? u"unknown picture"_s : name;
}

// Shows and hides of the panel controls in the order they happen; a picture
// box is written down with the picture it holds at that moment.
class Journal : public QObject
{
public:
    // Every control from panel_controls() is watched from construction on. A journal built after
    // navigation records only what the next click does, which is why the tests create it after
    // program.right().
    explicit Journal(const MainWindowControls &c)
    {
        for (QWidget *control : c.panel_controls())
            control->installEventFilter(this);
    }
    // Each entry is "show <objectName>" or "hide <objectName>", in the order the events arrive;
    // image boxes also get " with <picture>".
    QStringList entries;

protected:
    // The picture is read when the event arrives, not afterwards. This is how a journal tells a
    // panel loaded before it showed ("show order_pix with ord_saur.bmp") from one loaded after
    // ("show fam_pix with none").
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // All other event types pass by untouched.
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            // Written as "show <objectName>" or "hide <objectName>".
            QString entry = (event->type() == QEvent::Show ? u"show "_s : u"hide "_s) + watched->objectName();
            if (qobject_cast<ImageBox *>(watched))
                entry += u" with "_s + picture_in(static_cast<QWidget *>(watched));
            entries << entry;
        }
        // Returning false lets every event reach the control, so watching never changes what the
        // program does.
        return false;
    }
};

// A fixture edit that sets one field of one record.
RecordEdit set_field(int record, const QString &field, const QByteArray &value)
{
    // The edit is called once per record, and only the matching record is changed. Record and
    // field are captured by value, so the lambda outlives set_field's arguments.
    return [=](int r, FixtureRecord &fixture) {
        if (r != record)
            return;
        // Only these four field names are known. Any other name stops the run through qFatal, so a
        // misspelt column in test data cannot pass silently.
        if (field == u"order")
            fixture.order = value;
        else if (field == u"family")
            fixture.family = value;
        else if (field == u"length_ft")
            fixture.length_ft = value;
        else if (field == u"period_code")
            fixture.period_code = value;
        else
            qFatal("no such fixture field %s", qPrintable(field));
    };
}

// leftJustified with truncate=true pads with spaces and also cuts longer values to exactly width.
// For example, "Dino 02" at 18 becomes 7 characters plus 11 spaces.
QString padded(const QByteArray &value, int width)
{
    // Latin-1 here, because the fixture fields are raw bytes.
    return QString::fromLatin1(value.leftJustified(width, ' ', true));
}

// The line end is the marker's stored position moved 3 pixels right and 3 down. Fields are trimmed
// before toInt, so " 12" and "  5" give (15, 8), and "700" with "-3 " gives (703, 0).
QPoint marker_end(const QByteArray &x, const QByteArray &y)
{
    return QPoint(x.trimmed().toInt() + 3, y.trimmed().toInt() + 3);
}

// Both lists are ordered Triassic, Jurassic, Cretaceous by name. The boxes text_jur and text_cre
// hold each other's era text (see era_button_flips_the_flag_data and era_texts_data).
const QStringList era_buttons{u"time_tri"_s, u"time_jur"_s, u"time_cre"_s};
const QStringList era_boxes{u"text_tri"_s, u"text_jur"_s, u"text_cre"_s};

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data fills the table that the slot of
// the same name, without the suffix, reads row by row through QFETCH.
class TestFactPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void panel_opens_data();
    void panel_opens();
    void caption_written_otherwise_data();
    void caption_written_otherwise();
    void sizes_data();
    void sizes();
    void picture_kept_when_caption_selects_nothing_data();
    void picture_kept_when_caption_selects_nothing();
    void time_line_picture_read_on_every_click();
    void overlay_from_title_screen();
    void overlay_over_records();
    void era_button_by_period_data();
    void era_button_by_period();
    void era_button_flips_the_flag_data();
    void era_button_flips_the_flag();
    void era_flag_after_list_or_arrow_data();
    void era_flag_after_list_or_arrow();
    void close_buttons_data();
    void close_buttons();
    void era_texts_data();
    void era_texts();
    void panels_stack_above_the_record();
    void panels_cover_the_record_data();
    void panels_cover_the_record();
    void tab_order_with_panels_open_data();
    void tab_order_with_panels_open();
    void failures_data();
    void failures();
};

// Each row opens one fact panel and states the exact show events, the box checked afterwards, and
// the picture it must then hold.
void TestFactPanels::panel_opens_data()
{
    QTest::addColumn<bool>("title_screen"); // else record 2, reached with the right arrow
    QTest::addColumn<QString>("field");     // set in the record shown; empty: the fixture's own
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("picture");

    // The title screen's captions are blank, so order and family find no row,
    // while size reads record 1 itself.
    QTest::newRow("title screen: order") << true << QString() << QByteArray() << u"rock_order"_s
                                         << QStringList{u"show order_pix with none"_s, u"show close_ord"_s}
                                         << u"order_pix"_s << u"none"_s;
    // On the title screen the family caption is blank too, so the family box opens empty.
    QTest::newRow("title screen: family")
        << true << QString() << QByteArray() << u"rock_family"_s
        << QStringList{u"show fam_pix with none"_s, u"show close_tree"_s} << u"fam_pix"_s << u"none"_s;
    // Size reads record 1's length field and not the caption, so setting it to 29 picks sp_tri.bmp
    // even on the title screen.
    QTest::newRow("title screen: size of record 1")
        << true << u"length_ft"_s << QByteArray("29") << u"rock_len"_s
        << QStringList{u"show sp_pix with none"_s, u"show close_size"_s} << u"sp_pix"_s << u"sp_tri.bmp"_s;
    // The time line picture has no lookup, so it is loaded even on the title screen.
    QTest::newRow("title screen: time line")
        << true << QString() << QByteArray() << u"rock_time"_s
        << QStringList{u"show timepix with time.bmp"_s, u"show close_time"_s} << u"timepix"_s << u"time.bmp"_s;

    // The order panel loads before it shows; the family panel after.
    QTest::newRow("saurischian") << false << u"order"_s << QByteArray("SAURISCHIA") << u"rock_order"_s
                                 << QStringList{u"show order_pix with ord_saur.bmp"_s, u"show close_ord"_s}
                                 << u"order_pix"_s << u"ord_saur.bmp"_s;
    QTest::newRow("ornithischian") << false << u"order"_s << QByteArray("ORNITHISCHIA") << u"rock_order"_s
                                   << QStringList{u"show order_pix with ord_orn.bmp"_s, u"show close_ord"_s}
                                   << u"order_pix"_s << u"ord_orn.bmp"_s;
    // Case matters: a lower-case order matches no row, and the panel opens with no picture.
    QTest::newRow("order in lower case") << false << u"order"_s << QByteArray("saurischia") << u"rock_order"_s
                                         << QStringList{u"show order_pix with none"_s, u"show close_ord"_s}
                                         << u"order_pix"_s << u"none"_s;
    // The journal shows "with none" even when a picture is found, because the family picture
    // arrives after the show event. The final picture column proves it did load.
    QTest::newRow(" PACHYCEPHALOSAURIA fills the field")
        << false << u"family"_s << QByteArray("PACHYCEPHALOSAURIA") << u"rock_family"_s
        << QStringList{u"show fam_pix with none"_s, u"show close_tree"_s} << u"fam_pix"_s << u"treepach.bmp"_s;
    QTest::newRow("last family row") << false << u"family"_s << QByteArray("TYRANNOSAURIDS") << u"rock_family"_s
                                     << QStringList{u"show fam_pix with none"_s, u"show close_tree"_s} << u"fam_pix"_s
                                     << u"treetyra.bmp"_s;
    QTest::newRow("family in mixed case")
        << false << u"family"_s << QByteArray("Pachycephalosauria") << u"rock_family"_s
        << QStringList{u"show fam_pix with none"_s, u"show close_tree"_s} << u"fam_pix"_s << u"none"_s;
    // The table's row is cut to 18 characters; the full name is no match.
    QTest::newRow("family one letter longer than its row")
        << false << u"family"_s << QByteArray("HETERODONTOSAURIDS") << u"rock_family"_s
        << QStringList{u"show fam_pix with none"_s, u"show close_tree"_s} << u"fam_pix"_s << u"none"_s;
    // Opening the time line on a record with a known period also shows that period's era button,
    // after the close button.
    QTest::newRow("time line with its era button")
        << false << u"period_code"_s << QByteArray("LJ") << u"rock_time"_s
        << QStringList{u"show timepix with time.bmp"_s, u"show close_time"_s, u"show time_jur"_s} << u"timepix"_s
        << u"time.bmp"_s;
    // 60 feet falls in the top size range.
    QTest::newRow("size of record 2") << false << u"length_ft"_s << QByteArray("60") << u"rock_len"_s
                                      << QStringList{u"show sp_pix with none"_s, u"show close_size"_s} << u"sp_pix"_s
                                      << u"sp_70up.bmp"_s;
}

// Starts the program with an optionally edited fixture, moves to record 2 unless the row uses the
// title screen, then clicks one fact button. It checks the show events, the picture left in the
// box and the era text flag.
void TestFactPanels::panel_opens()
{
    QFETCH(bool, title_screen);
    QFETCH(QString, field);
    QFETCH(QByteArray, value);
    QFETCH(QString, button);
    QFETCH(QStringList, journal);
    QFETCH(QString, box);
    QFETCH(QString, picture);

    // On the title screen the record that size and the fixture edit act on is record 1.
    const int record = title_screen ? 1 : 2;
    // A row without a field passes a no-op edit, so the fixture stays as written.
    StartedProgram program(field.isEmpty() ? RecordEdit([](int, FixtureRecord &) {}) : set_field(record, field, value));
    if (!title_screen)
        program.right();
    // Watching starts only after navigation, so the journal holds just the panel click's events.
    Journal seen(program.ui());
    program.click(button);
    QCOMPARE(seen.entries, journal);
    QCOMPARE(picture_in(program.control(box)), picture);
    // The flag starts true and the right arrow clears it (see era_flag_after_list_or_arrow), so it
    // reads true exactly on title-screen rows.
    QCOMPARE(program.main_controller().era_text_on(), title_screen);
}

// Each row overwrites one fact label's text and expects a match only when the text equals a table
// row exactly, spaces and case included.
void TestFactPanels::caption_written_otherwise_data()
{
    // The panels read their fact label as it stands, not the record.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    // An era row leaves box empty and names the era button that must be the only one visible. An
    // empty value means none.
    QTest::addColumn<QString>("shown"); // picture in the box, or the era button shown

    QTest::newRow("order caption in full")
        << u"text_order"_s << u" ORNITHISCHIA      "_s << u"rock_order"_s << u"order_pix"_s << u"ord_orn.bmp"_s;
    QTest::newRow("order caption without its trailing spaces")
        << u"text_order"_s << u" ORNITHISCHIA"_s << u"rock_order"_s << u"order_pix"_s << u"none"_s;
    QTest::newRow("order caption without its leading space")
        << u"text_order"_s << u"ORNITHISCHIA       "_s << u"rock_order"_s << u"order_pix"_s << u"none"_s;
    QTest::newRow("family caption in full")
        << u"text_family"_s << u" STEGOSAURIA       "_s << u"rock_family"_s << u"fam_pix"_s << u"treesteg.bmp"_s;
    QTest::newRow("family caption with a space too many")
        << u"text_family"_s << u" STEGOSAURIA        "_s << u"rock_family"_s << u"fam_pix"_s << u"none"_s;
    // " LATE JURASSIC " with a trailing space matches no period, so no era button shows.
    QTest::newRow("period caption with a trailing space")
        << u"text_time"_s << u" LATE JURASSIC "_s << u"rock_time"_s << QString() << QString();
    QTest::newRow("period caption in lower case")
        << u"text_time"_s << u" late jurassic"_s << u"rock_time"_s << QString() << QString();
    QTest::newRow("period caption as written")
        << u"text_time"_s << u" EARLY CRETACEOUS"_s << u"rock_time"_s << QString() << u"time_cre"_s;
}

// The label is changed after navigation, so the record's own caption is already gone when the
// button reads it.
void TestFactPanels::caption_written_otherwise()
{
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QString, shown);

    StartedProgram program; // every record: SAURISCHIA or ORNITHISCHIA, CARNOSAURS, LJ
    program.right();
    // Only QLabel controls can be named in label, or the cast yields null.
    qobject_cast<QLabel *>(program.control(label))->setText(caption);
    program.click(button);
    // Picture rows end here; era rows fall through to the button check.
    if (!box.isEmpty()) {
        QCOMPARE(picture_in(program.control(box)), shown);
        return;
    }
    // At most one era button may be visible, and only the one named in shown.
    for (const QString &era : era_buttons)
        QCOMPARE(program.control(era)->isVisible(), era == shown);
}

// The length field is two bytes wide. Rows cover every range edge and how odd text is read: a
// leading number is taken ("3a" is 3, "+9" and "9." are 9), and text without one ("ab", "  ",
// ".5") counts as 0.
void TestFactPanels::sizes_data()
{
    QTest::addColumn<QByteArray>("length_ft");
    QTest::addColumn<QString>("picture");

    QTest::newRow("2") << QByteArray(" 2") << u"sp_0to3.bmp"_s;
    QTest::newRow("3") << QByteArray(" 3") << u"sp_3to7.bmp"_s;
    QTest::newRow("4") << QByteArray(" 4") << u"sp_3to7.bmp"_s;
    QTest::newRow("5") << QByteArray(" 5") << u"sp_5to7.bmp"_s;
    QTest::newRow("8") << QByteArray(" 8") << u"sp_5to7.bmp"_s;
    QTest::newRow("9 has a picture of its own") << QByteArray(" 9") << u"sp_proto.bmp"_s;
    // 10 and 11 map to sp_5to7.bmp. sp_10to15.bmp starts at 12.
    QTest::newRow("10") << QByteArray("10") << u"sp_5to7.bmp"_s;
    QTest::newRow("11 belongs to the earlier range") << QByteArray("11") << u"sp_5to7.bmp"_s;
    QTest::newRow("12") << QByteArray("12") << u"sp_10to15.bmp"_s;
    QTest::newRow("15") << QByteArray("15") << u"sp_10to15.bmp"_s;
    QTest::newRow("16") << QByteArray("16") << u"sp_15to25.bmp"_s;
    QTest::newRow("23") << QByteArray("23") << u"sp_15to25.bmp"_s;
    QTest::newRow("24") << QByteArray("24") << u"sp_25to40.bmp"_s;
    QTest::newRow("29 has a picture of its own") << QByteArray("29") << u"sp_tri.bmp"_s;
    QTest::newRow("30") << QByteArray("30") << u"sp_25to40.bmp"_s;
    QTest::newRow("31 has a picture of its own") << QByteArray("31") << u"sp_steg.bmp"_s;
    QTest::newRow("40") << QByteArray("40") << u"sp_25to40.bmp"_s;
    QTest::newRow("41") << QByteArray("41") << u"sp_40to70.bmp"_s;
    QTest::newRow("59") << QByteArray("59") << u"sp_40to70.bmp"_s;
    QTest::newRow("60") << QByteArray("60") << u"sp_70up.bmp"_s;
    QTest::newRow("99") << QByteArray("99") << u"sp_70up.bmp"_s;
    QTest::newRow("digits flush left") << QByteArray("7 ") << u"sp_5to7.bmp"_s;
    QTest::newRow("blank is 0") << QByteArray("  ") << u"sp_0to3.bmp"_s;
    QTest::newRow("letters are 0") << QByteArray("ab") << u"sp_0to3.bmp"_s;
    QTest::newRow("digit then letter") << QByteArray("3a") << u"sp_3to7.bmp"_s;
    QTest::newRow("plus sign") << QByteArray("+9") << u"sp_proto.bmp"_s;
    // A negative length matches no range, and the box stays empty.
    QTest::newRow("-5 is in no range") << QByteArray("-5") << u"none"_s;
    QTest::newRow("-0") << QByteArray("-0") << u"sp_0to3.bmp"_s;
    QTest::newRow("decimal point alone") << QByteArray("9.") << u"sp_proto.bmp"_s;
    QTest::newRow("a half") << QByteArray(".5") << u"sp_0to3.bmp"_s;
}

// The record's length field alone picks the size picture.
void TestFactPanels::sizes()
{
    QFETCH(QByteArray, length_ft);
    QFETCH(QString, picture);

    StartedProgram program(set_field(2, u"length_ft"_s, length_ft));
    program.right();
    // The label is not read: only the record's field counts.
    program.ui().length_label->setText(u" Length= 31 Feet"_s);
    program.click(u"rock_len"_s);
    QCOMPARE(picture_in(program.ui().size_box), picture);
    // The panel and its close button open even when no picture is found, as in the "-5" row.
    QVERIFY(program.ui().size_box->isVisible());
    QVERIFY(program.ui().close_size->isVisible());
}

// Record 2 is given a value that selects nothing: lower-case order, a family one letter short of
// its row, or a negative length. The picture column holds what record 1 loads.
void TestFactPanels::picture_kept_when_caption_selects_nothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("picture"); // record 1's

    QTest::newRow("order") << u"order"_s << QByteArray("Saurischia") << u"rock_order"_s << u"close_ord"_s
                           << u"order_pix"_s << u"ord_saur.bmp"_s;
    QTest::newRow("family") << u"family"_s << QByteArray("CARNOSAUR") << u"rock_family"_s << u"close_tree"_s
                            << u"fam_pix"_s << u"treecarn.bmp"_s;
    QTest::newRow("size") << u"length_ft"_s << QByteArray("-5") << u"rock_len"_s << u"close_size"_s << u"sp_pix"_s
                          << u"sp_0to3.bmp"_s;
}

// Opens a panel on record 1, closes it, moves to record 2 and opens the panel again. The failed
// lookup leaves the earlier picture in place rather than clearing it.
void TestFactPanels::picture_kept_when_caption_selects_nothing()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, value);
    QFETCH(QString, button);
    QFETCH(QString, close);
    QFETCH(QString, box);
    QFETCH(QString, picture);

    StartedProgram program(set_field(2, field, value));
    // The previous button from the title screen lands on record 1.
    program.ui().previous_button->click(); // record 1
    program.click(button);
    QCOMPARE(picture_in(program.control(box)), picture);
    program.click(close);
    program.right();
    program.click(button);
    // Nothing loaded: the box shows record 1's picture again, and the panel
    // still opens with its close button.
    QCOMPARE(picture_in(program.control(box)), picture);
    QVERIFY(program.control(box)->isVisible());
    QVERIFY(program.control(close)->isVisible());
}

// The time line is read from the folder on every click, not cached. 398×213 is the fixture's own
// time.bmp, and each rewrite uses a new size, so the size alone shows which file was read.
void TestFactPanels::time_line_picture_read_on_every_click()
{
    StartedProgram program;
    program.right();
    program.click(u"rock_time"_s);
    QCOMPARE(program.ui().time_line_box->picture().size(), QSize(398, 213));
    // A new time line in the folder is read by the next click, open or not.
    program.folder.write_picture(u"time.bmp"_s, QSize(300, 200));
    // Clicking while the panel is still open reloads it.
    program.click(u"rock_time"_s);
    QCOMPARE(program.ui().time_line_box->picture().size(), QSize(300, 200));
    program.click(u"close_time"_s);
    program.folder.write_picture(u"time.bmp"_s, QSize(301, 201));
    // Reopening after close also reloads.
    program.click(u"rock_time"_s);
    QCOMPARE(program.ui().time_line_box->picture().size(), QSize(301, 201));
}

// Clicks the map-location button on the title screen. The overlay shows its two lines and two
// labels in that order, and the name and place are filled as described below.
void TestFactPanels::overlay_from_title_screen()
{
    StartedProgram program;
    const MainWindowControls &c = program.ui();
    Journal seen(c);
    program.click(u"rock_where"_s);
    QCOMPARE(seen.entries, (QStringList{u"show Line1"_s, u"show Line2"_s, u"show Label1"_s, u"show Label2"_s}));
    // The design caption of text_name; the location comes from record 1, not
    // from the blank text_where.
    QCOMPARE(c.map_name_label->text(), u"Brontolex"_s);
    // The location field is padded or cut to 22 characters after "lived in ".
    QCOMPARE(c.map_place_label->text(), u"lived in "_s + padded(fixture_record(1).location, 22));
    const FixtureRecord first = fixture_record(1);
    // Both lines start at the fixed point (500, 10) and end 3 pixels right and down of the
    // marker's stored position.
    QCOMPARE(c.site1_line->line(), QLine(QPoint(500, 10), marker_end(first.marker1_x, first.marker1_y)));
    QCOMPARE(c.site2_line->line(), QLine(QPoint(500, 10), marker_end(first.marker2_x, first.marker2_y)));
    // The circles have not moved yet: the lines point where they will be.
    QCOMPARE(c.site1_marker->pos(), QPoint(557, 42));
    // These are the markers' positions before the overlay opens. The line ends above do not depend
    // on them.
    QCOMPARE(c.site2_marker->pos(), QPoint(408, 51));
}

// Record 2 gets padded marker fields and a negative coordinate, so the expected line ends can be
// worked out by hand. Record 3 then checks that nothing carries over.
void TestFactPanels::overlay_over_records()
{
    StartedProgram program([](int r, FixtureRecord &record) {
        if (r == 2) {
            // One short of 22, so the place text gains one trailing space.
            record.location = "North America, Europe"; // 21 of 22 characters
            record.marker1_x = " 12";
            record.marker1_y = "  5";
            record.marker2_x = "700";
            record.marker2_y = "-3 ";
        }
    });
    const MainWindowControls &c = program.ui();
    program.right();
    program.click(u"rock_where"_s);
    // The name label holds the record's name padded to 18, in place of the title screen's design
    // caption.
    QCOMPARE(c.map_name_label->text(), padded("Dino 02", 18));
    QCOMPARE(c.map_place_label->text(), u"lived in North America, Europe "_s);
    // (12, 5) + 3 gives (15, 8), and (700, -3) + 3 gives (703, 0).
    QCOMPARE(c.site1_line->line(), QLine(QPoint(500, 10), QPoint(15, 8)));
    QCOMPARE(c.site2_line->line(), QLine(QPoint(500, 10), QPoint(703, 0)));
    // The circle itself moves to the raw position, without the 3-pixel shift.
    QCOMPARE(c.site1_marker->pos(), QPoint(12, 5));
    // Each line starts at its design point again on the next record.
    program.right();
    program.click(u"rock_where"_s);
    // Record 3's line ends derive from its own fixture values only, not from record 2's.
    const FixtureRecord third = fixture_record(3);
    QCOMPARE(c.site1_line->line(), QLine(QPoint(500, 10), marker_end(third.marker1_x, third.marker1_y)));
    QCOMPARE(c.site2_line->line(), QLine(QPoint(500, 10), marker_end(third.marker2_x, third.marker2_y)));
    QCOMPARE(c.map_place_label->text(), u"lived in "_s + padded(third.location, 22));
}

// Each listed two-letter code maps to one era button. MJ, lower-case codes and blanks map to none.
void TestFactPanels::era_button_by_period_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("button"); // empty: none

    QTest::newRow("LJ") << QByteArray("LJ") << u"time_jur"_s;
    QTest::newRow("LT") << QByteArray("LT") << u"time_tri"_s;
    QTest::newRow("LC") << QByteArray("LC") << u"time_cre"_s;
    QTest::newRow("EJ") << QByteArray("EJ") << u"time_jur"_s;
    QTest::newRow("ET") << QByteArray("ET") << u"time_tri"_s;
    QTest::newRow("EC") << QByteArray("EC") << u"time_cre"_s;
    QTest::newRow("MT") << QByteArray("MT") << u"time_tri"_s;
    QTest::newRow("raw code MJ") << QByteArray("MJ") << QString();
    QTest::newRow("raw code in lower case") << QByteArray("lc") << QString();
    QTest::newRow("blank code") << QByteArray("  ") << QString();
}

// Opening the time line shows at most the matching era button. No era text box, the time line box
// and its close button are visible.
void TestFactPanels::era_button_by_period()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, button);

    StartedProgram program(set_field(2, u"period_code"_s, code));
    program.right();
    program.click(u"rock_time"_s);
    for (const QString &era : era_buttons)
        QCOMPARE(program.control(era)->isVisible(), era == button);
    for (const QString &box : era_boxes)
        QVERIFY(!program.control(box)->isVisible());
    QVERIFY(program.ui().time_line_box->isVisible());
    QVERIFY(program.ui().close_time_line->isVisible());
}

// The box column is where each era's text actually lives, not the box named after the era.
void TestFactPanels::era_button_flips_the_flag_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");

    QTest::newRow("Triassic") << QByteArray("LT") << u"time_tri"_s << u"text_tri"_s;
    // The Jurassic text lives in text_cre, the Cretaceous one in text_jur.
    QTest::newRow("Jurassic shows text_cre") << QByteArray("EJ") << u"time_jur"_s << u"text_cre"_s;
    QTest::newRow("Cretaceous shows text_jur") << QByteArray("LC") << u"time_cre"_s << u"text_jur"_s;
}

// Walks the era flag through toggles, a reopen and a close. The box for the era shows only while
// the flag is true and the panel is open.
void TestFactPanels::era_button_flips_the_flag()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, button);
    QFETCH(QString, box);

    StartedProgram program(set_field(2, u"period_code"_s, code));
    // After this the flag is false, so the first era click sets it true and shows the text.
    program.right(); // the arrow clears the flag
    QCOMPARE(program.main_controller().era_text_on(), false);
    // Lists the era text boxes visible now, in era_boxes order.
    const auto boxes_shown = [&] {
        QStringList shown;
        for (const QString &any : era_boxes) {
            if (program.control(any)->isVisible())
                shown << any;
        }
        return shown;
    };
    const QStringList only_box{box};
    const QStringList no_box;

    // Open, then click: the flag goes false to true, and the text appears.
    program.click(u"rock_time"_s);
    program.click(button);
    QCOMPARE(program.main_controller().era_text_on(), true);
    QCOMPARE(boxes_shown(), only_box);

    // Opening the time line again leaves the era button and its text be.
    program.click(u"rock_time"_s);
    QVERIFY(program.control(button)->isVisible());
    QCOMPARE(boxes_shown(), only_box);

    // Each further click flips the flag and shows or hides the text with it.
    program.click(button);
    QCOMPARE(program.main_controller().era_text_on(), false);
    QCOMPARE(boxes_shown(), no_box);
    program.click(button);
    QCOMPARE(program.main_controller().era_text_on(), true);
    QCOMPARE(boxes_shown(), only_box);

    // Closing hides the text but keeps the flag: after reopening, the first
    // click clears the flag and shows nothing, the second shows the text.
    program.click(u"close_time"_s);
    QCOMPARE(program.main_controller().era_text_on(), true);
    program.click(u"rock_time"_s);
    QCOMPARE(boxes_shown(), no_box);
    program.click(button);
    QCOMPARE(program.main_controller().era_text_on(), false);
    QCOMPARE(boxes_shown(), no_box);
    program.click(button);
    QCOMPARE(program.main_controller().era_text_on(), true);
    QCOMPARE(boxes_shown(), only_box);
}

// Reaching record 2 through the list leaves the start-up true flag. The right arrow clears it,
// which decides whether the first era click shows the text.
void TestFactPanels::era_flag_after_list_or_arrow_data()
{
    QTest::addColumn<bool>("by_list");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("first_click_shows_text");

    QTest::newRow("list search keeps the start-up flag") << true << true << false;
    QTest::newRow("arrow clears the flag") << false << false << true;
}

// Reaches record 2 one of two ways and checks the flag, then opens the time line and clicks
// time_jur once.
void TestFactPanels::era_flag_after_list_or_arrow()
{
    QFETCH(bool, by_list);
    QFETCH(bool, flag);
    QFETCH(bool, first_click_shows_text);

    StartedProgram program; // record 2 is Late Jurassic
    QCOMPARE(program.main_controller().era_text_on(), true);
    if (by_list)
        QVERIFY(program.choose(padded("Dino 02", 18)));
    else
        program.right();
    // Both ways must land on the same rec_start, so any difference afterwards comes only from the
    // flag.
    QCOMPARE(program.main_controller().rec_start(), 1 + 411);
    QCOMPARE(program.main_controller().era_text_on(), flag);
    program.click(u"rock_time"_s);
    program.click(u"time_jur"_s);
    // With the flag true, the first click turns it false and hides the text. With the flag
    // cleared, the first click shows it.
    QCOMPARE(program.ui().jurassic_text->isVisible(), first_click_shows_text);
}

// Each close button hides only its own panel. close_time also hides every era text and button, in
// the listed order.
void TestFactPanels::close_buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("journal");

    QTest::newRow("close_ord") << u"close_ord"_s
                               << QStringList{u"hide order_pix with ord_saur.bmp"_s, u"hide close_ord"_s};
    QTest::newRow("close_tree") << u"close_tree"_s
                                << QStringList{u"hide fam_pix with treecarn.bmp"_s, u"hide close_tree"_s};
    QTest::newRow("close_size") << u"close_size"_s
                                << QStringList{u"hide sp_pix with sp_0to3.bmp"_s, u"hide close_size"_s};
    // The hides come as text then button for each era, in the order tri, jur, cre.
    QTest::newRow("close_time") << u"close_time"_s
                                << QStringList{u"hide timepix with time.bmp"_s,
                                               u"hide close_time"_s,
                                               u"hide text_tri"_s,
                                               u"hide time_tri"_s,
                                               u"hide text_cre"_s,
                                               u"hide time_jur"_s,
                                               u"hide text_jur"_s,
                                               u"hide time_cre"_s};
}

// Opens all panels on record 1 and sets the era flag, then clicks one close button. Only the
// controls named in its journal may hide.
void TestFactPanels::close_buttons()
{
    QFETCH(QString, button);
    QFETCH(QStringList, journal);

    StartedProgram program;
    const MainWindowControls &c = program.ui();
    program.ui().previous_button->click(); // record 1
    for (const char *fact : {"rock_order", "rock_family", "rock_len", "rock_time", "rock_where", "time_jur"})
        program.click(QString::fromLatin1(fact));
    // Clicking time_jur after a fresh start-up flips the flag once, so it reads true here.
    QCOMPARE(program.main_controller().era_text_on(), true);
    // Every other era button and text too, so that each hide is seen.
    for (QWidget *control : c.panel_controls())
        control->show();

    // Journal built after everything is shown, so only the close click's hides are recorded.
    Journal seen(c);
    program.click(button);
    QCOMPARE(seen.entries, journal);
    // The other panels stay open, no picture is unloaded and the flag stays.
    QStringList closed;
    // section(' ', 1, 1) takes the object name from "hide <name> with ...".
    for (const QString &entry : journal)
        closed << entry.section(u' ', 1, 1);
    // A control named in the journal is now hidden. Every other control is still shown.
    for (QWidget *control : c.panel_controls())
        QCOMPARE(control->isVisible(), !closed.contains(control->objectName()));
    // Closing hides but keeps each loaded picture.
    QCOMPARE(picture_in(c.order_box), u"ord_saur.bmp"_s);
    QCOMPARE(picture_in(c.family_tree_box), u"treecarn.bmp"_s);
    QCOMPARE(picture_in(c.size_box), u"sp_0to3.bmp"_s);
    QCOMPARE(picture_in(c.time_line_box), u"time.bmp"_s);
    QCOMPARE(program.main_controller().era_text_on(), true);
}

// Expected lines of each era text box, each ending in the exact spaces the text holds. The boxes
// are named as in era_button_flips_the_flag_data.
void TestFactPanels::era_texts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("Triassic in text_tri")
        << u"text_tri"_s
        << QStringList{u"The Triassic Period began 252 million years ago and lasted "_s,
                       u"for 51 million years. This time period is considered the Dawn "_s,
                       u"or the beginning of the Age of Dinosaurs. The Earth was very "_s,
                       u"different than it is now, in fact there was only one "_s,
                       u"continent, called Pangea. Pangea was made up of all the "_s,
                       u"continents we have today, except that they were all pushed "_s,
                       u"together to form what looked like a giant island surrounded "_s,
                       u"by water! It was hot and mostly dry back then, with deserts "_s,
                       u"far inland. Ferns and conifers grew where there was water."_s};
    QTest::newRow("Jurassic in text_cre")
        << u"text_cre"_s
        << QStringList{u"The Jurassic Period started 201 million years ago and "_s,
                       u"lasted for 56 million years. During this time the giant "_s,
                       u"island called Pangea began to break apart. Although that "_s,
                       u"might seem disastrous, it happened over millions of years, so "_s,
                       u"the Dinosaurs would never have noticed. The Jurassic period "_s,
                       u"was the time when dinosaurs were rulers of the Earth."_s};
    QTest::newRow("Cretaceous in text_jur")
        << u"text_jur"_s
        << QStringList{u"The Cretaceous Period started 145 million years ago and "_s,
                       u"lasted for 79 million years. The Dinosaur Age ended with it, "_s,
                       u"66 million years ago. By then the pieces of Pangea looked "_s,
                       u"more like the continents we know today.    "_s};
}

// Checks the text line by line and then checks the text as laid out on screen.
void TestFactPanels::era_texts()
{
    QFETCH(QString, box);
    QFETCH(QStringList, lines);

    StartedProgram program;
    auto *text = qobject_cast<QPlainTextEdit *>(program.control(box));
    // Each CR LF is one line break; the one after the last line leaves an
    // empty line at the end.
    QStringList shown;
    // Each QTextBlock is one line between breaks, so the trailing break yields a final empty
    // block.
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
        shown << block.text();
    QCOMPARE(shown, lines + QStringList{QString()});
    // Every line but the last ends in exactly one space, so the words of two joined lines stay one
    // space apart. The last line is exempt; the Cretaceous one ends in four.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QVERIFY2(lines[i].endsWith(u' ') && !lines[i].endsWith(u"  "), qPrintable(lines[i]));
    }
    // No carriage return may survive, which shows each CR LF pair was read as a single break.
    QVERIFY(!text->toPlainText().contains(u'\r'));

    // As shown: every line fits the box, so none wraps and leaves a number
    // on a line of its own or cut off from the words that say what it counts.
    // Spaces at the end of a line never wrap it.
    text->show();
    // Geometry is only final once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(text->window()));
    // The usable width is the viewport minus the document margin on both sides.
    const qreal room = text->viewport()->width() - 2 * text->document()->documentMargin();
    // A digit, optionally followed by whitespace, at the end of a line.
    static const QRegularExpression number_at_end(uR"(\d\s*$)"_s);
    for (const QString &line : std::as_const(lines)) {
        // Trimmed before measuring, because trailing spaces never wrap a line.
        const qreal width = QFontMetricsF(text->font()).horizontalAdvance(line.trimmed());
        QVERIFY2(width <= room, qPrintable(u"%1 of %2 pixels: %3"_s.arg(width).arg(room).arg(line)));
        QVERIFY2(!line.contains(number_at_end), qPrintable(u"ends in a number: "_s + line));
    }
}

// In Qt, later siblings paint above earlier ones, so a direct child's index in the client area is
// its stacking position.
void TestFactPanels::panels_stack_above_the_record()
{
    StartedProgram program;
    const MainWindowControls &c = program.ui();
    // Only direct children are listed, because stacking is compared among siblings.
    const QList<QWidget *> order =
        program.main_controller().window()->client_area()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // A control missing from the list gives -1 and so always sorts lowest.
    const auto at = [&](QWidget *w) { return order.indexOf(w); };
    const QList<QWidget *> panels{c.order_box,       c.family_tree_box,   c.size_box,      c.time_line_box,
                                  c.triassic_text,   c.cretaceous_text,   c.jurassic_text, c.triassic_button,
                                  c.jurassic_button, c.cretaceous_button, c.close_order,   c.close_family_tree,
                                  c.close_size,      c.close_time_line};
    // Every panel control must lie above the species picture, the description and both map
    // markers.
    for (QWidget *panel : panels) {
        for (QWidget *record :
             std::initializer_list<QWidget *>{c.species_picture, c.description, c.site1_marker, c.site2_marker})
            QVERIFY2(at(panel) > at(record), qPrintable(panel->objectName() + u" under "_s + record->objectName()));
    }
    // The overlay's labels lie over the picture and the description; its
    // lines over the description.
    for (QWidget *label : std::initializer_list<QWidget *>{c.map_name_label, c.map_place_label}) {
        QVERIFY(at(label) > at(c.species_picture));
        QVERIFY(at(label) > at(c.description));
    }
    // The overlay lines need only be above the description, not the picture.
    QVERIFY(at(c.site1_line) > at(c.description));
    QVERIFY(at(c.site2_line) > at(c.description));
}

// Each row names a point inside both the covered record control and the panel. The panel must be
// what a click there hits.
void TestFactPanels::panels_cover_the_record_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("covered");
    QTest::addColumn<QPoint>("where");

    QTest::newRow("order over the description")
        << u"rock_order"_s << u"order_pix"_s << u"dino_text"_s << QPoint(100, 300);
    QTest::newRow("family tree over the picture") << u"rock_family"_s << u"fam_pix"_s << u"dinopix"_s << QPoint(40, 40);
    QTest::newRow("size over the picture") << u"rock_len"_s << u"sp_pix"_s << u"dinopix"_s << QPoint(80, 40);
    QTest::newRow("time line over the description")
        << u"rock_time"_s << u"timepix"_s << u"dino_text"_s << QPoint(100, 400);
    QTest::newRow("era button over the description")
        << u"rock_time"_s << u"time_jur"_s << u"dino_text"_s << QPoint(200, 270);
}

// Sizes the client area to 640×445, opens one panel and checks that the topmost direct child at
// the given point is that panel.
void TestFactPanels::panels_cover_the_record()
{
    QFETCH(QString, button);
    QFETCH(QString, panel);
    QFETCH(QString, covered);
    QFETCH(QPoint, where);

    // Species pictures as big as the design's box, so that they lie under
    // the panels as a real one does.
    StartedProgram program;
    // Written before record 1 is shown, so that record's picture loads at this size.
    program.folder.write_picture(u"allo.bmp"_s, QSize(298, 178));
    program.ui().previous_button->click(); // record 1, Late Jurassic
    QWidget *client = program.main_controller().window()->client_area();
    // Fixes the geometry so the points in the data table fall where the rows expect.
    client->resize(640, 445);
    program.click(button);
    QVERIFY(program.control(covered)->geometry().contains(where));
    QVERIFY(program.control(panel)->geometry().contains(where));
    QWidget *hit = client->childAt(where);
    // childAt can return an inner widget such as a viewport, so the search climbs to the client
    // area's direct child.
    while (hit && hit->parentWidget() != client)
        hit = hit->parentWidget();
    QCOMPARE(hit ? hit->objectName() : QString(), panel);
}

// Expected focus stops after species_shown with all panels open. Only the shown era's text box and
// button join the chain, and MJ shows none.
void TestFactPanels::tab_order_with_panels_open_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QStringList>("after_text7");

    const QStringList panels{u"close_tree"_s, u"close_ord"_s, u"Combo1"_s, u"close_size"_s, u"close_time"_s};
    QTest::newRow("Triassic") << QByteArray("LT") << panels + QStringList{u"text_tri"_s, u"time_tri"_s, u"left"_s};
    QTest::newRow("Jurassic") << QByteArray("LJ") << panels + QStringList{u"text_cre"_s, u"time_jur"_s, u"left"_s};
    QTest::newRow("Cretaceous") << QByteArray("LC") << panels + QStringList{u"text_jur"_s, u"time_cre"_s, u"left"_s};
    QTest::newRow("no era") << QByteArray("MJ") << panels + QStringList{u"left"_s};
}

// Opens every fact panel on record 2, then clicks the visible era button so its text box shows. It
// presses Tab once per expected stop and records each control reached.
void TestFactPanels::tab_order_with_panels_open()
{
    QFETCH(QByteArray, code);
    QFETCH(QStringList, after_text7);

    StartedProgram program(set_field(2, u"period_code"_s, code));
    program.right();
    for (const char *fact : {"rock_order", "rock_family", "rock_len", "rock_time", "rock_where"})
        program.click(QString::fromLatin1(fact));
    for (const QString &era : era_buttons) {
        if (program.control(era)->isVisible())
            program.click(era);
    }
    MainWindow *window = program.main_controller().window();
    // Key events and focus need an active window, so the test waits until it is active.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    program.ui().species_shown->setFocus();
    QStringList visited;
    for (qsizetype i = 0; i < after_text7.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // Focus often lands on an unnamed inner widget, so the nearest named ancestor stands for
        // it.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        visited << (focus ? focus->objectName() : u"(none)"_s);
    }
    QCOMPARE(visited, after_text7);
}

// Each row runs the program in a separate driver process against a damaged folder. Every report
// string must appear on both stderr and stdout. not_said, if set, must not appear on stderr.
void TestFactPanels::failures_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("report"); // each said; empty: the program goes on
    QTest::addColumn<QString>("not_said");

    const QStringList to_record_3{u"click:right"_s, u"click:right"_s};
    QTest::newRow("every panel opens and closes")
        << u"good"_s << to_record_3 + QStringList{u"click:rock_order"_s, u"click:rock_family"_s, u"click:rock_len"_s,
                                                  u"click:rock_time"_s,  u"click:time_jur"_s,    u"click:rock_where"_s,
                                                  u"click:close_ord"_s,  u"click:close_tree"_s,  u"click:close_size"_s,
                                                  u"click:close_time"_s}
        << QStringList{} << QString();
    QTest::newRow("missing ord_saur.bmp") << u"no ord_saur.bmp"_s << to_record_3 + QStringList{u"click:rock_order"_s}
                                          << QStringList{u"ord_saur.bmp"_s} << QString();
    // A caption that selects nothing reads no file at all.
    QTest::newRow("missing ord_saur.bmp not asked for on the title screen")
        << u"no ord_saur.bmp"_s << QStringList{u"click:rock_order"_s} << QStringList{} << QString();
    QTest::newRow("missing family tree") << u"no treecarn.bmp"_s
                                         << QStringList{u"click:right"_s, u"click:rock_family"_s}
                                         << QStringList{u"treecarn.bmp"_s} << QString();
    QTest::newRow("missing size picture, title screen")
        << u"no sp_0to3.bmp"_s << QStringList{u"click:rock_len"_s} << QStringList{u"sp_0to3.bmp"_s} << QString();
    QTest::newRow("unreadable time.bmp") << u"broken time.bmp"_s << QStringList{u"click:rock_time"_s}
                                         << QStringList{u"time.bmp"_s} << QString();
    QTest::newRow("first marker of spaces, overlay from the title screen")
        << u"blank marker1_x"_s << QStringList{u"click:rock_where"_s}
        << QStringList{u"first map position of record 1"_s, u"dino.txt"_s, u": \"   \"."_s} << QString();
    QTest::newRow("second marker of spaces, overlay from the title screen")
        << u"blank marker2_y"_s << QStringList{u"click:rock_where"_s}
        << QStringList{u"second map position of record 1"_s, u": \"   \"."_s} << QString();
    // The first line's end is worked out across, then down.
    QTest::newRow("both first marker fields bad: across is reported")
        << u"bad marker1_x and marker1_y"_s << QStringList{u"click:rock_where"_s}
        << QStringList{u"first map position of record 1"_s, u": \"   \"."_s} << u"x1"_s;
}

// Builds a full program folder, damages it as the row's fixture names, runs the driver with the
// row's actions and checks exit status, exit code and messages.
void TestFactPanels::failures()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, report);
    QFETCH(QString, not_said);

    ProgramFolder folder;
    folder.write_species_pictures();
    folder.write_panel_pictures();
    // Only record 1 is edited. Each row's name is matched by substring, so one row can set several
    // fields.
    folder.write_catalogue(catalogue_bytes([&](int r, FixtureRecord &record) {
        if (r != 1)
            return;
        if (fixture.contains(u"blank marker1_x") || fixture.contains(u"bad marker1_x"))
            record.marker1_x = "   ";
        // The name "bad marker1_x and marker1_y" contains both marker1_x and marker1_y, so both
        // fields are damaged.
        if (fixture.contains(u"marker1_y"))
            record.marker1_y = "x1 ";
        if (fixture.contains(u"blank marker2_y"))
            record.marker2_y = "   ";
    }));
    // mid(3) drops the "no " prefix and leaves the file name to remove.
    if (fixture.startsWith(u"no "))
        folder.remove(fixture.mid(3));
    // A file that starts like a bitmap but holds no image, so reading it fails rather than finding
    // no file.
    if (fixture == u"broken time.bmp")
        folder.write(u"time.bmp"_s, "BM this is no picture");

    const DriverRun run = run_driver(folder.path(), actions);
    // A run that never finishes fails here, before its output is read.
    QVERIFY(run.finished);
    const QString &out = run.out;
    const QString &err = run.err;

    // A stop by the program itself still ends as a normal exit, not a crash.
    QCOMPARE(run.status, QProcess::NormalExit);
    // Success exits with 0 and prints "done". Any report means exit code 1 and no "done".
    QCOMPARE(run.code, report.isEmpty() ? 0 : 1);
    QCOMPARE(out.contains(u"done"), report.isEmpty());
    if (report.isEmpty()) {
        QVERIFY2(!out.contains(u"message:"), qPrintable(out));
        return;
    }
    // The stop message and the window lists must appear on stdout.
    QVERIFY2(out.contains(u"message: Brontolex has to stop."), qPrintable(out));
    QVERIFY2(out.contains(u"windows shown behind it: dino\n"), qPrintable(out));
    QVERIFY2(out.contains(u"windows taking input: none\n"), qPrintable(out));
    for (const QString &said : report) {
        QVERIFY2(err.contains(said), qPrintable(err));
        QVERIFY2(out.contains(said), qPrintable(out));
    }
    if (!not_said.isEmpty())
        QVERIFY2(!err.contains(not_said), qPrintable(err));
}

// QTEST_MAIN supplies main() and creates the application object. The moc include is needed because
// this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestFactPanels)
#include "tst_fact_panels.moc"
