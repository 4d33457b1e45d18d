// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads from the windows, through Qt's accessibility
// interfaces as a screen reader's bridge reads them, against what the
// windows show: every picture control named, every caption read as written,
// the species picture by the species on display, and the match cards as they
// lie, covered or face up; and each window read as a window by its caption.

#include "browser/main_window.h"
#include "browser/main_window_controller.h"
#include "browser/program.h"
#include "catalogue/cards.h"
#include "match/match_window.h"
#include "toolkit/image_box.h"
#include "toolkit/picture_button.h"

#include "catalogue_fixture.h"
#include "program_folder.h"
#include "started_program.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMetaEnum>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace brontolex;
using namespace brontolex::test;

namespace {

// One thing a screen reader can reach: what it is and what it is called.
struct Heard
{
    QObject *object;
    QAccessible::Role role;
    QString name;
    QString text; // a text interface's whole text, if there is one
};

QString role_name(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Everything a screen reader reads from `window`: the interfaces under it,
// leaving out what is not seen (and everything inside it).
QList<Heard> read_out(QWidget *window)
{
    QList<Heard> heard;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
        if (!iface || !iface->isValid() || iface->state().invisible)
            return;
        Heard one{iface->object(), iface->role(), iface->text(QAccessible::Name), {}};
        if (QAccessibleTextInterface *text = iface->textInterface())
            one.text = text->text(0, text->characterCount());
        heard << one;
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return heard;
}

// What is read for `object`, or nothing when it is not read at all.
std::optional<Heard> heard_of(const QList<Heard> &heard, const QObject *object)
{
    for (const Heard &one : heard) {
        if (one.object == object)
            return one;
    }
    return std::nullopt;
}

// "Graphic Tyrannosaurus" for each picture the window shows.
QStringList graphics_read(const QList<Heard> &heard)
{
    QStringList lines;
    for (const Heard &one : heard) {
        if (one.role == QAccessible::Graphic)
            lines << role_name(one.role) + u' ' + one.name;
    }
    return lines;
}

// The actions on the main window a row asks for, separated by commas: "r"
// and "l" are the arrows, "s:<start of an entry>" chooses from the species
// list.
// False at an action it cannot take, which the calling test must stop at.
bool act(const StartedProgram &program, const QString &actions)
{
    for (const QString &action : actions.split(u',', Qt::SkipEmptyParts)) {
        if (action == u"r")
            program.ui().next_button->click();
        else if (action == u"l")
            program.ui().previous_button->click();
        else if (action.startsWith(u"s:")) {
            QComboBox *list = program.ui().species_list;
            // The entries are the name fields, padding and all.
            const int index = list->findText(action.mid(2), Qt::MatchStartsWith);
            if (index < 0) {
                qWarning("no entry for %s", qPrintable(action));
                return false;
            }
            list->setCurrentIndex(index);
            Q_EMIT list->activated(index);
        } else {
            qWarning("no action %s", qPrintable(action));
            return false;
        }
    }
    return true;
}

// The names the fixture gives its records: some padded to the field's width,
// one with a space inside, one with markup and an ampersand.
void named_records(int r, FixtureRecord &record)
{
    if (r == 2)
        record.name = "Stegosaurus";
    else if (r == 3)
        record.name = "Tyrannosaurus Rex";
    else if (r == 4)
        record.name = "<b>Rex</b> & Co";
    else if (r == 5)
        record.id = "99"; // in no row of the species table
    else if (r == 6)
        record.name = "Eighteen letters!!"; // the whole width, nothing to trim
}

// Records up to 4 are plain; then markup and ampersands in every caption.
void marked_up_records(int r, FixtureRecord &record)
{
    if (r != 2)
        return;
    record.name = "A & B <i>x</i>";
    record.pronunciation = "&Alt";
    record.meaning = "&&double";
    record.order = "<b>ORDER</b>";
    record.family = "Fam &amp; ily";
    record.location = "USA & Canada";
    record.description = "It had <b>plates</b> & spikes; see &this.";
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windows_read_as_windows_data();
    void windows_read_as_windows();
    void only_plain_windows_read_as_windows_data();
    void only_plain_windows_read_as_windows();
    void picture_buttons_read_data();
    void picture_buttons_read();
    void species_picture_named_by_species_data();
    void species_picture_named_by_species();
    void labels_read_their_captions_data();
    void labels_read_their_captions();
    void every_picture_control_has_a_name();
    void covered_cards_read_as_covered();
    void turned_card_read_by_species_data();
    void turned_card_read_by_species();
};

void TestAccessibility::windows_read_as_windows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");

    QTest::newRow("main window") << u"dino"_s << u"Brontolex"_s;
    // A plain widget of ours, which Qt alone reads as a client area.
    QTest::newRow("match window") << u"match_form"_s << u"VaziRurod"_s;
}

void TestAccessibility::windows_read_as_windows()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);

    StartedProgram program;
    QVERIFY(program.open_match());
    QWidget *found = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == window)
            found = top;
    }
    QVERIFY2(found, "no such window");
    QCOMPARE(found->windowTitle(), caption);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(found);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(role_name(iface->role()), role_name(QAccessible::Window));
    QCOMPARE(iface->text(QAccessible::Name), caption);
    // A screen reader reaches it: it is not passed over as unseen.
    QCOMPARE(read_out(found).value(0).object, found);
}

void TestAccessibility::only_plain_windows_read_as_windows_data()
{
    QTest::addColumn<bool>("label");
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<QString>("role");

    QTest::newRow("bare window") << false << Qt::Window << u"Window"_s;
    QTest::newRow("bare popup") << false << Qt::Popup << u"Client"_s;
    QTest::newRow("bare tooltip") << false << Qt::ToolTip << u"Client"_s;
    QTest::newRow("bare child") << false << Qt::Widget << u"Client"_s;
    // Qt's own interface for its own class stays, window or not.
    QTest::newRow("label as a window") << true << Qt::Window << u"StaticText"_s;
}

void TestAccessibility::only_plain_windows_read_as_windows()
{
    QFETCH(bool, label);
    QFETCH(Qt::WindowType, type);
    QFETCH(QString, role);

    StartedProgram program; // our interfaces installed, as the program has them
    QWidget parent;
    std::unique_ptr<QWidget> widget;
    if (label)
        widget = std::make_unique<QLabel>(u"caption"_s);
    else
        widget = std::make_unique<QWidget>();
    if (type == Qt::Widget)
        widget->setParent(&parent);
    else
        widget->setWindowFlags(type);
    QCOMPARE(widget->windowType(), type);
    QCOMPARE(role_name(QAccessible::queryAccessibleInterface(widget.get())->role()), role);
}

void TestAccessibility::picture_buttons_read_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("left arrow") << u"left"_s << u"Previous species"_s;
    QTest::newRow("right arrow") << u"right"_s << u"Next species"_s;
    QTest::newRow("Phonetic") << u"rock_phon"_s << u"Phonetic"_s;
    QTest::newRow("Order") << u"rock_order"_s << u"Order"_s;
    QTest::newRow("Family") << u"rock_family"_s << u"Family"_s;
    QTest::newRow("Time") << u"rock_time"_s << u"Time"_s;
    QTest::newRow("Where") << u"rock_where"_s << u"Where"_s;
    QTest::newRow("Size") << u"rock_len"_s << u"Size"_s;
}

void TestAccessibility::picture_buttons_read()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    StartedProgram program;
    auto *button = program.window()->findChild<PictureButton *>(control);
    QVERIFY(button);
    const std::optional<Heard> heard = heard_of(read_out(program.window()), button);
    QVERIFY2(heard, "the button is not read at all");
    QCOMPARE(role_name(heard->role), role_name(QAccessible::Button));
    QCOMPARE(heard->name, name);
    // A captioned button is read by the caption it shows.
    if (!button->text().isEmpty())
        QCOMPARE(heard->name, button->text());
    // A screen reader presses it as the mouse does.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TestAccessibility::species_picture_named_by_species_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("name");

    QTest::newRow("title screen") << u""_s << u"Brontolex"_s;
    QTest::newRow("right arrow, padding trimmed") << u"r"_s << u"Stegosaurus"_s;
    QTest::newRow("space inside the name kept") << u"r,r"_s << u"Tyrannosaurus Rex"_s;
    QTest::newRow("markup read as written") << u"r,r,r"_s << u"<b>Rex</b> & Co"_s;
    QTest::newRow("left arrow from record 3") << u"r,r,l"_s << u"Stegosaurus"_s;
    QTest::newRow("left arrow on record 1") << u"l"_s << u"Dino 01"_s;
    QTest::newRow("right arrow wraps to record 1") << u"r,"_s.repeated(45) << u"Dino 01"_s;
    QTest::newRow("whole width, nothing trimmed") << u"r,r,r,r,r"_s << u"Eighteen letters!!"_s;
    QTest::newRow("species list") << u"s:Tyrannosaurus Rex"_s << u"Tyrannosaurus Rex"_s;
    QTest::newRow("species list after arrows") << u"r,r,r,s:Stegosaurus"_s << u"Stegosaurus"_s;
    // An id in no row keeps the picture shown before, and so its name.
    QTest::newRow("picture kept, name kept") << u"r,r,r,r"_s << u"<b>Rex</b> & Co"_s;
}

void TestAccessibility::species_picture_named_by_species()
{
    QFETCH(QString, actions);
    QFETCH(QString, name);

    StartedProgram program(named_records);
    QVERIFY(act(program, actions));
    const std::optional<Heard> heard = heard_of(read_out(program.window()), program.ui().species_picture);
    QVERIFY2(heard, "the species picture is not read at all");
    QCOMPARE(role_name(heard->role), role_name(QAccessible::Graphic));
    QCOMPARE(heard->name, name);
}

void TestAccessibility::labels_read_their_captions_data()
{
    QTest::addColumn<bool>("marked_up");
    QTest::addColumn<QString>("actions");

    QTest::newRow("title screen") << false << u""_s;
    QTest::newRow("a record") << false << u"r"_s;
    QTest::newRow("markup and ampersands") << true << u"r"_s;
    QTest::newRow("markup and ampersands, from the list") << true << u"s:A & B <i>x</i>"_s;
}

void TestAccessibility::labels_read_their_captions()
{
    QFETCH(bool, marked_up);
    QFETCH(QString, actions);

    StartedProgram program(marked_up ? marked_up_records : [](int, FixtureRecord &) {});
    QVERIFY(act(program, actions));
    // The Where panel shows the two labels that are hidden otherwise.
    program.ui().where_button->click();
    const QList<Heard> heard = read_out(program.window());
    int labels = 0;
    for (QLabel *label : program.window()->findChildren<QLabel *>()) {
        if (!label->isVisible())
            continue;
        ++labels;
        const std::optional<Heard> one = heard_of(heard, label);
        QVERIFY2(one, qPrintable(label->objectName() + u" is not read"_s));
        QCOMPARE(role_name(one->role), role_name(QAccessible::StaticText));
        QCOMPARE(one->name, label->text());
        if (!one->text.isNull())
            QCOMPARE(one->text, label->text());
    }
    QCOMPARE(labels, 11); // the record's nine, Label1 and Label2
}

void TestAccessibility::every_picture_control_has_a_name()
{
    StartedProgram program;
    QVERIFY(act(program, u"r"_s));
    // Every panel open at once, so each picture is seen somewhere.
    for (QWidget *control : program.ui().panel_controls())
        control->show();
    const QList<Heard> heard = read_out(program.window());
    QStringList unnamed;
    for (const Heard &one : heard) {
        const bool picture = one.role == QAccessible::Graphic || one.role == QAccessible::Button;
        if (picture && one.name.trimmed().isEmpty())
            unnamed << one.object->objectName();
    }
    QCOMPARE(unnamed, QStringList());
    // Pictures, markers and lines are all there is to see of our own controls.
    int pictures = 0;
    for (const ImageBox *box : program.window()->findChildren<ImageBox *>()) {
        QVERIFY2(heard_of(heard, box), qPrintable(box->objectName()));
        ++pictures;
    }
    QCOMPARE(pictures, 5); // the species picture and the four panel pictures
}

void TestAccessibility::covered_cards_read_as_covered()
{
    StartedProgram program;
    MatchWindow *match_window = program.open_match();
    QVERIFY(match_window);
    // Sixteen covered cards and not one face: the faces lie under their backs.
    QCOMPARE(graphics_read(read_out(match_window)), QStringList(16, u"Graphic Covered card"_s));
    // The labels read as they show, the score and tries included.
    const QList<Heard> heard = read_out(match_window);
    for (QLabel *label : match_window->findChildren<QLabel *>()) {
        const std::optional<Heard> one = heard_of(heard, label);
        QVERIFY2(one, qPrintable(label->objectName()));
        QCOMPARE(one->name, label->text());
    }
    // Dealt again, the cards still read as covered.
    match_window->deal_cards();
    QCOMPARE(graphics_read(read_out(match_window)), QStringList(16, u"Graphic Covered card"_s));
}

void TestAccessibility::turned_card_read_by_species_data()
{
    QTest::addColumn<QString>("array");
    QTest::addColumn<QString>("species");

    QTest::newRow("tyr") << u"tyr"_s << u"Tyrannosaurus"_s;
    QTest::newRow("steg") << u"steg"_s << u"Stegosaurus"_s;
    QTest::newRow("ankly") << u"ankly"_s << u"Ankylosaurus"_s;
    QTest::newRow("troo") << u"troo"_s << u"Troodon"_s;
    QTest::newRow("tricer") << u"tricer"_s << u"Triceratops"_s;
    QTest::newRow("diplo") << u"diplo"_s << u"Diplodocus"_s;
    QTest::newRow("carn") << u"carn"_s << u"Carnosaur"_s;
    QTest::newRow("avim") << u"avim"_s << u"Avimimus"_s;
}

void TestAccessibility::turned_card_read_by_species()
{
    QFETCH(QString, array);
    QFETCH(QString, species);

    const std::optional<Card> key = card_named(array.toStdString());
    QVERIFY(key);
    StartedProgram program;
    MatchWindow *match_window = program.open_match();
    // The first card of the pair turned from the keys, the second by a click.
    QTest::keyClick(match_window->card(*key, 2), Qt::Key_Space);
    QVERIFY(match_window->card(*key, 2)->isHidden());
    QList<Heard> heard = read_out(match_window);
    QStringList expected(15, u"Graphic Covered card"_s);
    expected << u"Graphic "_s + species;
    QStringList graphics = graphics_read(heard);
    graphics.sort();
    expected.sort();
    QCOMPARE(graphics, expected);
    // It is the face that was turned that is read, not its twin still covered.
    QVERIFY(heard_of(heard, match_window->card(*key, 0)));
    QVERIFY(!heard_of(heard, match_window->card(*key, 1)));

    QTest::keyClick(match_window->card(*key, 3), Qt::Key_Space);
    QCOMPARE(match_window->rules().score(), 1);
    heard = read_out(match_window);
    QCOMPARE(graphics_read(heard).count(u"Graphic "_s + species), 2);
    QCOMPARE(graphics_read(heard).count(u"Graphic Covered card"_s), 14);
    QCOMPARE(heard_of(heard, match_window->findChild<QLabel *>(u"Label1"_s))->name, u"1"_s);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
