// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/main_window.h"
#include "browser/main_window_controller.h"
#include "browser/program.h"
#include "sound/sound.h"
#include "toolkit/circle_shape.h"
#include "toolkit/image_box.h"
#include "toolkit/line_shape.h"
#include "toolkit/picture_button.h"

#include "catalogue_fixture.h"
#include "driver_run.h"
#include "program_folder.h"
#include "scripted_random.h"
#include "silent_wave_backend.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace brontolex;
using namespace brontolex::test;

namespace {

// The caption or text a control shows, whatever its kind.
QString caption_of(QWidget *control)
{
    // The checks run from label to combo box. Pictures, shapes and any other kind fall through to
    // an empty string, which is what the picture and shape rows of design_state_data expect.
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *box = qobject_cast<QPlainTextEdit *>(control))
        return box->toPlainText();
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->currentText();
    return {};
}

// Every control of the main window by its design name: the widgets of the
// client area as the window's control table lists them, the ambient timer and
// the File menu with its items.
const QStringList client_controls = control_names(MainWindow::control_table());
// These names sit outside the client area: the timer, the File menu and its four actions.
// every_control_once only requires them to be unique in the window, while client_controls must
// also be exactly the client area's direct children.
const QStringList other_controls{u"Timer1"_s, u"Filemenu"_s, u"playmatch"_s, u"soundtoggle"_s, u"sep"_s, u"exit"_s};

} // namespace

// Qt Test runs each private slot as a test. It calls init before each test and cleanup after it,
// so every test starts from a freshly written folder and a newly started program.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Setup and teardown bracket every test function, including every row of a data-driven one.
    void init();
    void cleanup();

    void window_properties();
    // Each *_data slot fills a table that Qt Test feeds row by row to the slot of the same name
    // without the suffix.
    void design_state_data();
    void design_state();
    void text_boxes_and_list();
    void design_fonts_data();
    void design_fonts();
    void stacking_data();
    void stacking();
    void focus_order();
    void menu();
    void start_up_values();
    void species_list_is_sorted_with_duplicates();
    void restored_client_area();
    void design_pixels_data();
    void design_pixels();
    void dragging_the_picture_changes_nothing();
    void every_control_once();
    void made_again_after_the_player_closed_it();
    void start_up_loads_no_image_plugins_data();
    void start_up_loads_no_image_plugins();

private:
    // The lookup searches the whole tree under whichever main window the controller holds at the
    // moment of the call, so it finds controls in a remade window too. qFatal aborts the entire
    // run rather than failing one test, so any misspelt name stops everything.
    QWidget *control(const char *name) const
    {
        auto *widget = program->main_controller().window()->findChild<QWidget *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    // Holds the program directory with its catalogue and pictures. It must outlive the program
    // started on it, as cleanup's order ensures.
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<Program> program;
    // The current directory as it stood before start-up; start_up_values checks that the program
    // left it unchanged.
    QString working_directory;
};

void TestMainWindow::init()
{
    // This is taken before start_program runs so that any change made during start-up would show.
    working_directory = QDir::currentPath();
    folder = std::make_unique<ProgramFolder>();
    // The callback is called once per fixture record with a 1-based index. Records after the fifth
    // keep the fixture's own names, such as the "Dino 06" and "Dino 07" entries the sorted-list
    // test expects.
    folder->write_catalogue(catalogue_bytes([](int r, FixtureRecord &record) {
        // Out of alphabetical order in the file, with one name twice.
        const char *names[] = {"Troodon", "allosaurus", "Brachiosaurus", "Apatosaurus", "Brachiosaurus"};
        // Since r starts at 1, names[r - 1] covers indices 0 to 4, and the guard keeps every other
        // record out of the five-entry array.
        if (r <= 5)
            record.name = names[r - 1];
    }));
    folder->write_species_pictures();
    // Start-up comes last because it reads the catalogue and pictures written above.
    program = start_program(folder->path());
}

void TestMainWindow::cleanup()
{
    // Teardown runs in the reverse order of init: the program goes first, then the folder it was
    // started on.
    program.reset();
    folder.reset();
}

void TestMainWindow::window_properties()
{
    MainWindow *window = program->main_controller().window();
    QCOMPARE(window->objectName(), QStringLiteral("dino"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Brontolex"));
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QVERIFY(window->isVisible());
    const Qt::WindowFlags flags = window->windowFlags();
    // The window starts maximised yet offers no maximise button, while minimise and close remain
    // available.
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!window->windowIcon().isNull());
    // value(0) yields an invalid QSize when the icon lists no sizes, so an empty icon fails the
    // comparison instead of indexing out of range.
    QCOMPARE(window->windowIcon().availableSizes().value(0), QSize(32, 32));
    // The client area starts directly below the menu bar, so design coordinates are measured from
    // there and not from the window's top edge.
    QCOMPARE(window->client_area()->pos(), QPoint(0, window->menuBar()->height()));
}

// One row per client-area control gives its design rectangle in client coordinates, whether it is
// visible at start-up, and the caption caption_of should return.
void TestMainWindow::design_state_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");

    // A single space, the start-up text of each fact field before a record is shown.
    const QString blank = QStringLiteral(" ");
    const auto row = [](const char *name, QRect geometry, bool shown, const QString &caption) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << shown << caption;
    };
    row("time_cre", {298, 261, 80, 21}, false, QStringLiteral("Cretaceous"));
    row("time_jur", {167, 261, 80, 21}, false, QStringLiteral("Jurassic"));
    row("time_tri", {32, 261, 80, 21}, false, QStringLiteral("Triassic"));
    row("close_time", {566, 355, 60, 21}, false, QStringLiteral("Close"));
    row("close_size", {566, 414, 60, 21}, false, QStringLiteral("Close"));
    row("close_ord", {566, 296, 60, 21}, false, QStringLiteral("Close"));
    row("close_tree", {566, 325, 60, 21}, false, QStringLiteral("Close"));
    row("Combo1", {420, 162, 171, 24}, true, QStringLiteral("Combo1"));
    // An empty caption marks controls that caption_of does not read, here pictures, arrows and
    // shapes.
    row("timepix", {6, 223, 401, 215}, false, {});
    row("sp_pix", {78, 35, 37, 46}, false, {});
    row("text_latin", {384, 237, 243, 19}, true, QStringLiteral("by Vantorel"));
    row("text_name", {383, 205, 245, 25}, true, QStringLiteral("Brontolex"));
    row("order_pix", {3, 160, 369, 264}, false, {});
    row("fam_pix", {3, 11, 593, 131}, false, {});
    // rock_len (x 565..624) and close_size (x 566..625) overlap almost exactly; the stacking rows
    // decide which one is seen.
    row("rock_len", {565, 414, 60, 21}, true, QStringLiteral("Size"));
    row("rock_where", {565, 384, 60, 21}, true, QStringLiteral("Where"));
    row("rock_time", {565, 354, 60, 21}, true, QStringLiteral("Time"));
    row("rock_family", {565, 325, 60, 21}, true, QStringLiteral("Family"));
    row("rock_order", {565, 296, 60, 21}, true, QStringLiteral("Order"));
    row("rock_phon", {565, 266, 60, 22}, true, QStringLiteral("Phonetic"));
    row("left", {374, 153, 44, 42}, true, {});
    row("right", {592, 153, 44, 42}, true, {});
    row("Shape2", {408, 51, 10, 10}, true, {});
    row("Shape1", {557, 42, 10, 10}, true, {});
    row("Label1", {422, 0, 153, 21}, false, QStringLiteral("Brontolex"));
    row("Label2", {384, 134, 237, 19}, false, QStringLiteral("lived in"));
    row("dinopix", {37, 32, 298, 178}, true, {});
    row("text_length", {383, 414, 180, 19}, true, blank);
    row("text_where", {383, 384, 180, 19}, true, blank);
    row("text_time", {383, 356, 180, 19}, true, blank);
    row("text_family", {383, 326, 180, 19}, true, blank);
    row("text_order", {383, 296, 180, 19}, true, blank);
    row("text_phon", {383, 266, 180, 21}, true, blank);
    row("dino_text", {23, 259, 336, 175}, true, welcome_text());
}

// Each row checks one control's parent, rectangle, visibility, caption and enabled state.
void TestMainWindow::design_state()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    QFETCH(QString, caption);

    QWidget *widget = control(qPrintable(name));
    // Every listed control must be a direct child of the client area, which makes its geometry
    // relative to that area.
    QCOMPARE(widget->parentWidget(), program->main_controller().window()->client_area());
    QCOMPARE(widget->geometry(), geometry);
    // isVisible also depends on the window being shown, which start-up guarantees, as
    // window_properties checks.
    QCOMPARE(widget->isVisible(), shown);
    QCOMPARE(caption_of(widget), caption);
    // Only fam_pix starts disabled.
    QCOMPARE(widget->isEnabled(), name != u"fam_pix");
}

void TestMainWindow::text_boxes_and_list()
{
    // Text7 is the editable field laid over the combo box's own edit field; the stacking rows
    // compare the two.
    auto *species_shown = qobject_cast<QPlainTextEdit *>(control("Text7"));
    QVERIFY(species_shown);
    QCOMPARE(species_shown->geometry(), QRect(420, 164, 155, 21));
    QVERIFY(species_shown->toPlainText().startsWith(u" Click to search ----->"));
    QVERIFY(!species_shown->isReadOnly());
    QCOMPARE(species_shown->frameShape(), QFrame::NoFrame);

    // The three era boxes share one rectangle and start hidden; which era they show is checked
    // below.
    for (const char *name : {"text_tri", "text_jur", "text_cre"}) {
        auto *box = qobject_cast<QPlainTextEdit *>(control(name));
        QVERIFY(box);
        QCOMPARE(box->geometry(), QRect(8, 284, 396, 129));
        QVERIFY(box->isHidden());
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // A hidden box holds its text without laying it out until shown.
        QTextBlock first = box->document()->firstBlock();
        // The block has no lines yet: layout waits until the box is shown and painted.
        QCOMPARE(first.layout()->lineCount(), 0);
        box->show();
        // The repaint only lays out text once the window is exposed, hence the wait before forcing
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(box->window()));
        box->viewport()->repaint();
        QVERIFY(first.layout()->lineCount() > 0);
        // Hiding the box again returns it to its start-up state before the next box is checked.
        box->hide();
    }
    // The Jurassic text lives in text_cre and the Cretaceous one in text_jur.
    QVERIFY(caption_of(control("text_tri")).startsWith(u"The Triassic Period began"));
    QVERIFY(caption_of(control("text_cre")).startsWith(u"The Jurassic Period started"));
    QVERIFY(caption_of(control("text_jur")).startsWith(u"The Cretaceous Period started"));

    auto *list = qobject_cast<QComboBox *>(control("Combo1"));
    QVERIFY(list->isEditable());
    QCOMPARE(list->insertPolicy(), QComboBox::NoInsert);

    // The timer is not a widget, so control(), which searches for QWidget, cannot find it.
    auto *timer = program->main_controller().window()->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    // 15000 ms, so the ambient tick fires every 15 seconds while the window is up.
    QCOMPARE(timer->interval(), 15000);
    QVERIFY(timer->isActive());

    // These are the same yellow and cyan that design_pixels samples at the markers' positions.
    auto *markers = qobject_cast<CircleShape *>(control("Shape1"));
    QCOMPARE(markers->fill_colour(), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(qobject_cast<CircleShape *>(control("Shape2"))->fill_colour(), QColor(0x00, 0xFF, 0xFF));
    // Both lines run from (500, 10) to (501, 11), one pixel across and one down.
    QCOMPARE(qobject_cast<LineShape *>(control("Line1"))->line(), QLine(500, 10, 501, 11));
    QCOMPARE(qobject_cast<LineShape *>(control("Line2"))->line(), QLine(500, 10, 501, 11));
    QVERIFY(control("Line1")->isHidden());
    QVERIFY(qobject_cast<ImageBox *>(control("sp_pix"))->bordered());
    QVERIFY(qobject_cast<ImageBox *>(control("timepix"))->bordered());
    QVERIFY(!qobject_cast<ImageBox *>(control("dinopix"))->bordered());
}

// Rows give each control's font point size, fractional where the design used one, and its weight.
void TestMainWindow::design_fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    const auto row = [](const char *name, double points, bool bold) {
        QTest::newRow(name) << QString::fromLatin1(name) << points << bold;
    };
    row("time_tri", 9, true);
    row("close_time", 9, false);
    row("text_tri", 9.75, false);
    row("Text7", 9, true);
    row("Combo1", 9, true);
    row("text_latin", 9.75, true);
    row("text_name", 14.25, false);
    row("rock_len", 9, true);
    // Drawn at 8.26 and 9.01 pt, shown in the whole-pixel faces of 8.25 and 9.
    row("rock_where", 8.25, true);
    row("rock_time", 9, true);
    row("rock_phon", 8.25, true);
    row("Label1", 9, true);
    row("text_phon", 9.75, true);
    row("dino_text", 12, false);
}

void TestMainWindow::design_fonts()
{
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(bool, bold);

    const QFont font = control(qPrintable(name))->font();
    // An exact comparison, so the fractional sizes must be stored as given, not rounded to whole
    // points.
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    // Glyphs stand on whole pixels, so a line of text is a whole number of
    // pixels long.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(u"Welcome to Brontolex, Tyrannosaurus!"_s);
    // QCOMPARE on floating values is fuzzy, so this holds when the advance is an integer up to
    // rounding noise.
    QCOMPARE(advance, std::round(advance));
}

// Each row names the control expected on top, one expected below it, and a client-area point
// inside the upper control. For example, (596, 306) lies in close_ord (x 566..625, y 296..316) and
// in rock_order (x 565..624, y 296..316).
void TestMainWindow::stacking_data()
{
    QTest::addColumn<QString>("on_top");
    QTest::addColumn<QString>("below");
    QTest::addColumn<QPoint>("where");

    QTest::newRow("close_ord over rock_order") << "close_ord"
                                               << "rock_order" << QPoint(596, 306);
    QTest::newRow("close_tree over rock_family") << "close_tree"
                                                 << "rock_family" << QPoint(596, 335);
    QTest::newRow("close_time over rock_time") << "close_time"
                                               << "rock_time" << QPoint(596, 365);
    QTest::newRow("close_size over rock_len") << "close_size"
                                              << "rock_len" << QPoint(596, 424);
    QTest::newRow("Text7 over the edit field of Combo1") << "Text7"
                                                         << "Combo1" << QPoint(500, 174);
    // Text7 spans x 420..574, so x 583 misses it but falls inside Combo1 (x 420..590). Only the
    // hit test applies here, because the lower control does not contain the point.
    QTest::newRow("drop-down button of Combo1 uncovered") << "Combo1"
                                                          << "Text7" << QPoint(583, 174);
    QTest::newRow("era text over timepix") << "text_tri"
                                           << "timepix" << QPoint(100, 300);
    QTest::newRow("era button over dino_text") << "time_jur"
                                               << "dino_text" << QPoint(200, 270);
    // Shape2 (x 408..417, y 51..60) contains (413, 56), as does fam_pix (x 3..595, y 11..141).
    QTest::newRow("family tree over the map markers") << "fam_pix"
                                                      << "Shape2" << QPoint(413, 56);
    QTest::newRow("size picture over dinopix") << "sp_pix"
                                               << "dinopix" << QPoint(90, 50);
    QTest::newRow("order picture over dino_text") << "order_pix"
                                                  << "dino_text" << QPoint(100, 300);
}

void TestMainWindow::stacking()
{
    QFETCH(QString, on_top);
    QFETCH(QString, below);
    QFETCH(QPoint, where);

    QWidget *top = control(qPrintable(on_top));
    QWidget *bottom = control(qPrintable(below));
    // Many of these controls start hidden, and childAt skips hidden widgets, so both are shown
    // first.
    top->show();
    bottom->show();
    // Circles and lines let the mouse through, so ask the stacking itself.
    QWidget *client = program->main_controller().window()->client_area();
    client->resize(640, 445); // the offscreen screen does not maximise
    // Qt keeps the children list in stacking order, with later entries above earlier ones, so list
    // indices compare heights.
    const QList<QWidget *> order = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    const auto at = [&](QWidget *w) { return order.indexOf(w); };
    QVERIFY(top->geometry().contains(where));
    // Order is compared only where both rectangles contain the point.
    if (bottom->geometry().contains(where)) {
        QVERIFY2(at(top) > at(bottom), "the upper control must be raised above the lower one");
    }
    QWidget *hit = client->childAt(where);
    // childAt returns the deepest widget, such as a combo box's inner field, so the walk climbs to
    // the client area's direct child.
    while (hit && hit->parentWidget() != client)
        hit = hit->parentWidget();
    // The hit test is made only when the lower control takes mouse events; otherwise the order
    // check above decides the row.
    if (!bottom->testAttribute(Qt::WA_TransparentForMouseEvents))
        QCOMPARE(hit, top);
}

void TestMainWindow::focus_order()
{
    MainWindow *window = program->main_controller().window();
    // The window must be active before focusWidget reports the control that has the initial focus.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), control("left"));

    // Hidden controls are skipped, and the chain comes round to the start.
    const QStringList expected{
        QStringLiteral("right"),       QStringLiteral("rock_phon"), QStringLiteral("rock_order"),
        QStringLiteral("rock_family"), QStringLiteral("rock_time"), QStringLiteral("rock_where"),
        QStringLiteral("rock_len"),    QStringLiteral("Text7"),     QStringLiteral("Combo1"),
        QStringLiteral("left"),
    };
    QStringList visited;
    // There are exactly as many Tab presses as expected names; the last lands back on "left",
    // which proves the chain wraps.
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // The list's edit field hands its focus on to the list itself.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        // "(none)" keeps a missing focus in the list, so the comparison fails with readable
        // output.
        visited << (focus ? focus->objectName() : QStringLiteral("(none)"));
    }
    QCOMPARE(visited, expected);

    // With the panels open, their buttons and texts join in at their places.
    for (const char *name : {"close_tree", "close_ord", "close_size", "close_time", "text_tri", "time_tri"})
        control(name)->show();
    // Starting from Text7, eight presses walk through the newly shown controls and wrap to "left".
    control("Text7")->setFocus();
    QStringList after_species_shown;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        after_species_shown << focus->objectName();
    }
    // The panel buttons slot in on both sides of Combo1, and the era text and button come last
    // before the wrap.
    QCOMPARE(after_species_shown,
             (QStringList{QStringLiteral("close_tree"), QStringLiteral("close_ord"), QStringLiteral("Combo1"),
                          QStringLiteral("close_size"), QStringLiteral("close_time"), QStringLiteral("text_tri"),
                          QStringLiteral("time_tri"), QStringLiteral("left")}));
}

void TestMainWindow::menu()
{
    QMenuBar *bar = program->main_controller().window()->menuBar();
    const QList<QAction *> top = bar->actions();
    // The bar carries exactly one entry, the File menu.
    QCOMPARE(top.size(), 1);
    QMenu *file = top.first()->menu();
    QVERIFY(file);
    QCOMPARE(file->objectName(), QStringLiteral("Filemenu"));
    QCOMPARE(file->title(), QStringLiteral("File"));

    // Expected properties of one menu action, in menu order.
    struct Item
    {
        const char *name;
        const char *caption;
        bool separator;
        bool checkable;
    };
    const Item items[] = {
        {"playmatch", "Play Match", false, false},
        {"soundtoggle", "Sound", false, true},
        {"sep", "", true, false},
        {"exit", "Exit", false, false},
    };
    const QList<QAction *> actions = file->actions();
    QCOMPARE(actions.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(actions[i]->objectName(), QString::fromLatin1(items[i].name));
        QCOMPARE(actions[i]->isSeparator(), items[i].separator);
        QCOMPARE(actions[i]->text(), QString::fromLatin1(items[i].caption));
        QCOMPARE(actions[i]->isCheckable(), items[i].checkable);
        // Only Sound is checkable, and it starts checked, which agrees with sound_on() being true
        // at start-up.
        QCOMPARE(actions[i]->isChecked(), items[i].checkable);
        // No action has a keyboard shortcut.
        QVERIFY(actions[i]->shortcut().isEmpty());
    }
    // The title carries no '&', so it has no mnemonic.
    QVERIFY(!file->title().contains(u'&'));
}

void TestMainWindow::start_up_values()
{
    QCOMPARE(program->main_controller().rec_start(), 1);
    QCOMPARE(program->main_controller().era_text_on(), true);
    QCOMPARE(program->main_controller().sound_on(), true);
    // Start-up sets no sound names; made_again_after_the_player_closed_it relies on this when it
    // checks that they outlive a window.
    QCOMPARE(program->main_controller().species_wav(), QString());
    QCOMPARE(program->main_controller().ambient_wav(), QString());
    // The same count is required again after the window is remade, which shows the catalogue text
    // is kept.
    QCOMPARE(program->main_controller().catalogue_text().size(), 18397);
    // Files are found by their path: the working directory stays as it was.
    QCOMPARE(QDir::currentPath(), working_directory);
    // The title screen: nothing of record 1 is shown yet.
    QCOMPARE(caption_of(control("text_name")), QStringLiteral("Brontolex"));
    // The title picture fills dinopix exactly, matching its 298 x 178 design size.
    QCOMPARE(qobject_cast<ImageBox *>(control("dinopix"))->picture().size(), QSize(298, 178));
}

void TestMainWindow::species_list_is_sorted_with_duplicates()
{
    auto *list = qobject_cast<QComboBox *>(control("Combo1"));
    // Duplicates are kept, so both Brachiosaurus records appear as separate entries.
    QCOMPARE(list->count(), 45);
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    // The sort ignores case: a plain code-point sort would put "allosaurus" ('a', 0x61) after
    // every capitalised name ('A' is 0x41), but here it comes first.
    QCOMPARE(entries.mid(0, 6),
             (QStringList{QStringLiteral("allosaurus        "), QStringLiteral("Apatosaurus       "),
                          QStringLiteral("Brachiosaurus     "), QStringLiteral("Brachiosaurus     "),
                          QStringLiteral("Dino 06           "), QStringLiteral("Dino 07           ")}));
    QCOMPARE(entries.last(), QStringLiteral("Troodon           "));
    // Every entry is padded to 18 characters: "allosaurus" has 10 letters, plus 8 spaces.
    for (const QString &entry : entries)
        QCOMPARE(entry.size(), 18);
    // The edit field keeps its design text; Text7 lies over it anyway.
    QCOMPARE(list->currentText(), QStringLiteral("Combo1"));
}

void TestMainWindow::restored_client_area()
{
    MainWindow *window = program->main_controller().window();
    // Leaving the maximised state gives the window its restored geometry.
    window->showNormal();
    // The resize arrives asynchronously, so QTRY_COMPARE polls until the size matches or times
    // out.
    QTRY_COMPARE(window->client_area()->size(), QSize(390, 292));
    QCOMPARE(window->geometry().topLeft(), QPoint(39, 136));
}

// Rows pair a client-area point with the colour expected in a grab of the client area.
void TestMainWindow::design_pixels_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("yellow marker") << QPoint(562, 47) << QColor(0xFF, 0xFF, 0x00);
    QTest::newRow("cyan marker") << QPoint(413, 56) << QColor(0x00, 0xFF, 0xFF);
    QTest::newRow("sea in the Pacific") << QPoint(404, 74) << QColor(0x57, 0x57, 0xFF);
    QTest::newRow("Greenland's ice") << QPoint(470, 30) << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("black fact row") << QPoint(564, 270) << QColor(0x00, 0x00, 0x00);
    QTest::newRow("fact label background") << QPoint(540, 430) << QColor(0x00, 0x00, 0x00);
    QTest::newRow("description panel") << QPoint(20, 428) << QColor(0x07, 0x7F, 0x00);
    QTest::newRow("black beyond the background") << QPoint(700, 300) << QColor(0x00, 0x00, 0x00);
}

void TestMainWindow::design_pixels()
{
    QFETCH(QPoint, where);
    QFETCH(QColor, colour);
    QWidget *client = program->main_controller().window()->client_area();
    // Enlarging the area past its design size brings the region outside the background into the
    // grab.
    client->resize(800, 500);
    const QImage shot = client->grab().toImage();
    // QColor built from a QRgb ignores alpha, so only the red, green and blue values are compared.
    QCOMPARE(QColor(shot.pixel(where)), colour);
}

void TestMainWindow::dragging_the_picture_changes_nothing()
{
    auto *picture = qobject_cast<ImageBox *>(control("dinopix"));
    const QRect before = picture->geometry();
    // The press at (10, 10) must put the box into its dragging state.
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(picture->dragging());
    // The move event is built by hand so that the left button is reported as held while the
    // pointer moves.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 40), picture->mapToGlobal(QPointF(60, 40)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(picture, &move);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(60, 40));
    QVERIFY(!picture->dragging());
    // After the release, the box is back where it was, and the record and title text are
    // unchanged.
    QCOMPARE(picture->geometry(), before);
    QCOMPARE(program->main_controller().rec_start(), 1);
    QCOMPARE(caption_of(control("text_name")), QStringLiteral("Brontolex"));
}

void TestMainWindow::every_control_once()
{
    MainWindow *window = program->main_controller().window();
    for (const QString &name : client_controls + other_controls)
        QVERIFY2(window->findChildren<QObject *>(name).size() == 1, qPrintable(name));

    // And the client area holds these controls and no others.
    QStringList present;
    // Direct children only. Both lists are sorted, so order is ignored, but an unnamed extra child
    // would add an empty name and fail.
    for (QWidget *child : window->client_area()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        present << child->objectName();
    QStringList expected = client_controls;
    present.sort();
    expected.sort();
    QCOMPARE(present, expected);
}

void TestMainWindow::made_again_after_the_player_closed_it()
{
    // Seams replace the audio backend and the ambient random source, so playing makes no sound and
    // the draw is fixed.
    Program::Seams seams;
    seams.audio = std::make_unique<SilentWaveBackend>();
    // The ambient timer's draw: the one tick picks rand3.wav.
    seams.ambient_random = std::make_unique<ScriptedRandom>(QList<double>{0.35});
    // The old program is dropped before the new one starts on the same folder.
    program.reset();
    program = start_program(folder->path(), std::move(seams));

    // Variables start-up does not set: a displayed record's sound and an
    // ambient sound.
    program->main_controller().window()->controls().next_button->click();
    // The tick uses up the single scripted draw of 0.35.
    program->sound().ambient_tick();
    QCOMPARE(program->main_controller().species_wav(), u"anch.wav"_s);
    QCOMPARE(program->sound().ambient_wav(), u"rand3.wav"_s);
    QCOMPARE(program->main_controller().rec_start(), 412);
    QCOMPARE(program->main_controller().era_text_on(), false);

    QPointer<MainWindow> closed = program->main_window();
    // With this attribute set, closing the window deletes it.
    QVERIFY(closed->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(closed->close());
    // Deletion is posted as an event, so it is delivered here before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    // The program's own pointer must also be cleared once its window is gone.
    QVERIFY(!program->main_window());

    // With no window standing, reaching one builds and shows a new one.
    MainWindow *window = program->reach_main_window();
    QVERIFY(window);
    QCOMPARE(program->main_window(), window);
    QVERIFY(window->isVisible());
    QVERIFY(window->windowState() & Qt::WindowMaximized);

    // A fresh title screen.
    QCOMPARE(caption_of(control("text_name")), u"Brontolex"_s);
    QCOMPARE(caption_of(control("text_latin")), u"by Vantorel"_s);
    QCOMPARE(caption_of(control("dino_text")), welcome_text());
    QCOMPARE(caption_of(control("text_time")), u" "_s);
    QVERIFY(caption_of(control("Text7")).startsWith(u" Click to search ----->"));
    QCOMPARE(qobject_cast<ImageBox *>(control("dinopix"))->picture().size(), QSize(298, 178));
    QCOMPARE(control("Shape1")->pos(), QPoint(557, 42));
    auto *list = qobject_cast<QComboBox *>(control("Combo1"));
    QCOMPARE(list->count(), 45);
    QCOMPARE(list->currentText(), u"Combo1"_s);
    // Each name appears once, so nothing from the closed window survives alongside the new
    // controls.
    for (const QString &name : client_controls)
        QCOMPARE(window->findChildren<QObject *>(name).size(), 1);

    // Start-up set these again ...
    QCOMPARE(program->main_controller().rec_start(), 1);
    QCOMPARE(program->main_controller().era_text_on(), true);
    QVERIFY(program->main_controller().sound_on());
    QCOMPARE(program->main_controller().catalogue_text().size(), 18397);
    // ... and left these as the closed window had them.
    QCOMPARE(program->main_controller().species_wav(), u"anch.wav"_s);
    QCOMPARE(program->sound().ambient_wav(), u"rand3.wav"_s);

    // The new window's arrows are wired once, to the same catalogue.
    window->controls().next_button->click();
    QCOMPARE(program->main_controller().rec_start(), 412);
    QCOMPARE(caption_of(control("text_name")), u"allosaurus        "_s);
    // Reaching a window that stands makes no new one.
    QCOMPARE(program->reach_main_window(), window);
    // Reaching an existing window leaves the record position where the click put it.
    QCOMPARE(program->main_controller().rec_start(), 412);
}

void TestMainWindow::start_up_loads_no_image_plugins_data()
{
    // Each row is the list of commands passed to the driver. The second row clicks through records
    // before the same final command.
    QTest::addColumn<QStringList>("actions");

    QTest::newRow("title screen") << QStringList{u"libraries"_s};
    QTest::newRow("records") << QStringList{u"click:right"_s, u"click:right"_s, u"click:left"_s, u"libraries"_s};
}

// The program decodes its own pictures, and the menu bar's overflow arrow is
// made only when drawn, so Qt's image plugins stay out of the process.
void TestMainWindow::start_up_loads_no_image_plugins()
{
    QFETCH(QStringList, actions);

    // The result is read from the driver's text output: it must finish, report done, and report no
    // image plugins.
    const DriverRun run = run_driver(folder->path(), actions);
    const QString &out = run.out;
    QVERIFY(run.finished);
    // The whole output becomes the failure message, so a failed check shows what the driver
    // printed.
    QVERIFY2(out.contains(u"done"), qPrintable(out));
    QVERIFY2(out.contains(u"image plugins loaded: no"), qPrintable(out));
    // This also catches output that reports both states.
    QVERIFY2(!out.contains(u"image plugins loaded: yes"), qPrintable(out));
}

// QTEST_MAIN creates the application object and runs the slots in declaration order. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
