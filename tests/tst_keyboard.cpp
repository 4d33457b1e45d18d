// SPDX-License-Identifier: GPL-3.0-or-later
// The program without a mouse: the main window's buttons and species list,
// and the match cards, reached with Tab and pressed with Space or Enter.

#include "browser/main_window.h"
#include "browser/main_window_controller.h"
#include "browser/program.h"
#include "catalogue/lookup.h"
#include "match/deal.h"
#include "match/match_tables.h"
#include "match/match_window.h"
#include "toolkit/image_box.h"
#include "toolkit/picture_button.h"

#include "card_text.h"
#include "catalogue_fixture.h"
#include "match/match_fixture.h"
#include "program_folder.h"
#include "scripted_random.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace brontolex;
using namespace brontolex::test;

namespace {

constexpr QColor frame_yellow{0xFF, 0xFF, 0x00};

// The focused widget, or the named control its focus belongs to.
QWidget *focused_control()
{
    QWidget *focus = QApplication::focusWidget();
    while (focus && focus->objectName().isEmpty())
        focus = focus->parentWidget();
    return focus;
}

// "tyr 2": which back a box is.
QString card_name(const QWidget *box)
{
    return box ? box->objectName() + u' ' + box->property("index").toString() : u"(none)"_s;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // The main window.
    void focus_frame_from_start_up();
    void picture_buttons_take_keys_data();
    void picture_buttons_take_keys();
    void push_buttons_take_enter_data();
    void push_buttons_take_enter();
    void species_list_opens_from_keys_data();
    void species_list_opens_from_keys();

    // The match window.
    void tab_reads_the_cards_row_by_row_data();
    void tab_reads_the_cards_row_by_row();
    void key_turns_the_focused_card_data();
    void key_turns_the_focused_card();
    void face_up_cards_are_skipped();
    void focused_card_wears_a_frame();
    void focus_comes_back_after_a_missed_pair();

private:
    // Starts the program on a fixture; false if its window never becomes
    // active, which the calling test must stop at.
    [[nodiscard]] bool start_program_window();
    QWidget *control(const QString &name) const;
    // Opens match_window_ active; false if it never becomes the active window,
    // which the calling test must stop at.
    [[nodiscard]] bool open_match(bool deal);

    // Main window.
    std::unique_ptr<ProgramFolder> folder_;
    std::unique_ptr<Program> program_;
    QString working_directory_;

    // Match window.
    std::unique_ptr<FixturePictures> pictures_;
    QTemporaryDir match_folder_;
    QStringList log_;
    std::unique_ptr<RecordingHost> host_;
    ScriptedRandom random_;
    QPointer<MatchWindow> match_window_;
};

void TestKeyboard::init()
{
    working_directory_ = QDir::currentPath();
    log_.clear();
}

void TestKeyboard::cleanup()
{
    delete match_window_.data();
    host_.reset();
    pictures_.reset();
    program_.reset();
    folder_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(working_directory_);
}

bool TestKeyboard::start_program_window()
{
    folder_ = std::make_unique<ProgramFolder>();
    folder_->write_catalogue(catalogue_bytes([](int, FixtureRecord &) {}));
    folder_->write_species_pictures();
    folder_->write_panel_pictures();
    program_ = start_program(folder_->path());
    MainWindow *window = program_->main_controller().window();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QWidget *TestKeyboard::control(const QString &name) const
{
    auto *widget = program_->main_controller().window()->findChild<QWidget *>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

void TestKeyboard::focus_frame_from_start_up()
{
    QVERIFY(start_program_window());
    QWidget *left = control(u"left"_s);
    QWidget *right = control(u"right"_s);
    QCOMPARE(QApplication::focusWidget(), left);

    // No Tab pressed yet, and still the focused arrow shows its frame; the
    // frame follows the focus.
    const auto framed = [](QWidget *button) {
        const QImage picture = button->grab().toImage();
        return picture.pixelColor(3, picture.height() / 2) == frame_yellow
               && picture.pixelColor(picture.width() / 2, 3) == frame_yellow;
    };
    QVERIFY(framed(left));
    QVERIFY(!framed(right));
    QTest::keyClick(left, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), right);
    QVERIFY(framed(right));
    QVERIFY(!framed(left));
}

void TestKeyboard::picture_buttons_take_keys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("shown_after"); // a control the click shows, or none

    QTest::newRow("left, Return") << u"left"_s << Qt::Key_Return << QString();
    QTest::newRow("right, Enter") << u"right"_s << Qt::Key_Enter << QString();
    QTest::newRow("right, Space") << u"right"_s << Qt::Key_Space << QString();
    QTest::newRow("rock_order, Return") << u"rock_order"_s << Qt::Key_Return << u"close_ord"_s;
    QTest::newRow("rock_family, Space") << u"rock_family"_s << Qt::Key_Space << u"close_tree"_s;
    QTest::newRow("rock_len, Enter") << u"rock_len"_s << Qt::Key_Enter << u"close_size"_s;
    QTest::newRow("rock_time, Return") << u"rock_time"_s << Qt::Key_Return << u"close_time"_s;
}

void TestKeyboard::picture_buttons_take_keys()
{
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    QFETCH(QString, shown_after);

    QVERIFY(start_program_window());
    auto *picture_button = qobject_cast<PictureButton *>(control(button));
    QVERIFY(picture_button);
    picture_button->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(picture_button, &PictureButton::clicked);
    QTest::keyClick(picture_button, key);
    QCOMPARE(clicked.count(), 1);
    if (!shown_after.isEmpty())
        QVERIFY(control(shown_after)->isVisible());
}

void TestKeyboard::push_buttons_take_enter_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("watched");
    QTest::addColumn<bool>("visible_after");

    QTest::newRow("close_ord, Return") << u"rock_order"_s << u"close_ord"_s << Qt::Key_Return << 1 << u"close_ord"_s
                                       << false;
    QTest::newRow("close_tree, Enter") << u"rock_family"_s << u"close_tree"_s << Qt::Key_Enter << 1 << u"close_tree"_s
                                       << false;
    QTest::newRow("close_size, Return") << u"rock_len"_s << u"close_size"_s << Qt::Key_Return << 1 << u"close_size"_s
                                        << false;
    QTest::newRow("close_time, Enter") << u"rock_time"_s << u"close_time"_s << Qt::Key_Enter << 1 << u"close_time"_s
                                       << false;
    QTest::newRow("close_time, Space") << u"rock_time"_s << u"close_time"_s << Qt::Key_Space << 1 << u"close_time"_s
                                       << false;
    // An era button shows its text every other press, starting with the
    // second after the program starts.
    QTest::newRow("time_tri, Return") << u"rock_time"_s << u"time_tri"_s << Qt::Key_Return << 2 << u"text_tri"_s
                                      << true;
    QTest::newRow("time_jur, Enter") << u"rock_time"_s << u"time_jur"_s << Qt::Key_Enter << 2 << u"text_cre"_s << true;
}

void TestKeyboard::push_buttons_take_enter()
{
    QFETCH(QString, opener);
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    QFETCH(int, presses);
    QFETCH(QString, watched);
    QFETCH(bool, visible_after);

    QVERIFY(start_program_window());
    static_cast<PictureButton *>(control(opener))->click();
    auto *push = qobject_cast<QPushButton *>(control(button));
    QVERIFY(push);
    // The panel shows only the record's own era button; any of them will do.
    if (button.startsWith(u"time_"_s))
        push->show();
    QVERIFY(push->isVisible());
    QCOMPARE(control(watched)->isVisible(), !visible_after);
    push->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), push);
    QSignalSpy clicked(push, &QPushButton::clicked);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(push, key);
    QCOMPARE(clicked.count(), presses);
    QCOMPARE(control(watched)->isVisible(), visible_after);
}

void TestKeyboard::species_list_opens_from_keys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Alt+Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("F4") << Qt::Key_F4 << Qt::KeyboardModifiers();
}

void TestKeyboard::species_list_opens_from_keys()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QVERIFY(start_program_window());
    auto *list = qobject_cast<QComboBox *>(control(u"Combo1"_s));
    QVERIFY(list);
    list->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused_control(), list);
    const QString before = static_cast<QLabel *>(control(u"text_name"_s))->text();

    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QTRY_VERIFY(list->view()->isVisible());
    QSignalSpy activated(list, &QComboBox::activated);
    const int start = list->view()->currentIndex().row();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(list->view(), Qt::Key_Down);
    const int highlighted = list->view()->currentIndex().row();
    QVERIFY(highlighted > start);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QTRY_VERIFY(!list->view()->isVisible());

    QCOMPARE(activated.count(), 1);
    const int chosen = activated.first().first().toInt();
    QCOMPARE(chosen, highlighted);
    // The search ran: the entry chosen is the species shown.
    const QString shown = static_cast<QLabel *>(control(u"text_name"_s))->text();
    QCOMPARE(shown, list->itemText(chosen));
    QVERIFY(shown != before);
}

bool TestKeyboard::open_match(bool deal)
{
    pictures_ = std::make_unique<FixturePictures>();
    host_ = std::make_unique<RecordingHost>(match_folder_.path(), log_);
    random_ = ScriptedRandom();
    match_window_ = new MatchWindow(*host_, random_);
    // A pause that is over as soon as it starts.
    match_window_->set_pause_clock(std::make_unique<SteppingClock>(1000));
    if (deal)
        match_window_->deal_cards();
    match_window_->open();
    match_window_->activateWindow();
    return QTest::qWaitForWindowActive(match_window_);
}

void TestKeyboard::tab_reads_the_cards_row_by_row_data()
{
    QTest::addColumn<bool>("deal");
    QTest::addColumn<QStringList>("reading_order");

    // The design layout is listed row by row.
    QStringList design;
    for (const CardSpot &spot : design_layout)
        design << latin1(card_row(spot.card).name) + u' ' + QString::number(spot.face + 2);
    QTest::newRow("design layout") << false << design;

    // Unscripted, a deal puts the n-th slot in the n-th cell, row by row.
    QStringList dealt;
    for (const DealSlot &slot : deal_slots)
        dealt << latin1(card_row(slot.card).name) + u' ' + QString::number(slot.face + 2);
    QTest::newRow("after a deal") << true << dealt;
}

void TestKeyboard::tab_reads_the_cards_row_by_row()
{
    QFETCH(bool, deal);
    QFETCH(QStringList, reading_order);

    QVERIFY(open_match(deal));
    MatchWindow &match_window = *match_window_;
    QStringList visited{card_name(QApplication::focusWidget())};
    for (int i = 1; i < reading_order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << card_name(QApplication::focusWidget());
    }
    QCOMPARE(visited, reading_order);
    // Round again from the last card to the first; Shift+Tab goes back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(card_name(QApplication::focusWidget()), reading_order.first());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(card_name(QApplication::focusWidget()), reading_order.last());
    QVERIFY(match_window.isActiveWindow());
}

void TestKeyboard::key_turns_the_focused_card_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
}

void TestKeyboard::key_turns_the_focused_card()
{
    QFETCH(Qt::Key, key);

    QVERIFY(open_match(true));
    MatchWindow &match_window = *match_window_;
    ImageBox *first = match_window.card(Card::ankylosaurus, 2);
    QCOMPARE(QApplication::focusWidget(), first);

    QTest::keyClick(first, key);
    // Turned as a click turns it: the back gone, the face showing, one
    // click of the turn counted.
    QVERIFY(first->isHidden());
    QVERIFY(match_window.card(Card::ankylosaurus, 0)->isVisible());
    QCOMPARE(match_window.rules().turn_clicks(), 1);
    QCOMPARE(match_window.rules().last_name(), std::optional(Card::ankylosaurus));
    // The next covered card takes the focus, and the second key makes the pair.
    ImageBox *second = match_window.card(Card::ankylosaurus, 3);
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClick(second, key);
    QVERIFY(second->isHidden());
    QCOMPARE(match_window.rules().score(), 1);
    QCOMPARE(match_window.rules().tries(), 1);
    QCOMPARE(log_, QStringList{u"play:win.wav"_s});

    // Held down, the key turns one card only.
    ImageBox *third = match_window.card(Card::triceratops, 2);
    QCOMPARE(QApplication::focusWidget(), third);
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(third, &repeat);
    QVERIFY(third->isVisible());
    QCOMPARE(match_window.rules().turn_clicks(), 0);
    // A key that is not for turning leaves the card alone.
    QTest::keyClick(third, Qt::Key_A);
    QVERIFY(third->isVisible());
}

void TestKeyboard::face_up_cards_are_skipped()
{
    QVERIFY(open_match(true));
    MatchWindow &match_window = *match_window_;
    // The second card of the first row turned by the mouse.
    click(match_window, Card::ankylosaurus, 3);
    QVERIFY(match_window.card(Card::ankylosaurus, 3)->isHidden());

    match_window.card(Card::ankylosaurus, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(card_name(QApplication::focusWidget()), u"tricer 2"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(card_name(QApplication::focusWidget()), u"ankly 2"_s);
    // The faces never take the focus.
    for (const CardRow &row : card_table) {
        QCOMPARE(match_window.card(row.card, 0)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(match_window.card(row.card, 1)->focusPolicy(), Qt::NoFocus);
    }
}

void TestKeyboard::focused_card_wears_a_frame()
{
    QVERIFY(open_match(true));
    MatchWindow &match_window = *match_window_;
    ImageBox *focused = match_window.card(Card::ankylosaurus, 2);
    ImageBox *other = match_window.card(Card::ankylosaurus, 3);
    QCOMPARE(QApplication::focusWidget(), focused);

    const QColor back = FixturePictures::back_colour();
    const QImage lit = focused->grab().toImage();
    const QImage plain = other->grab().toImage();
    // A thick frame inside the black border, the middle of the back untouched.
    for (const QPoint at :
         {QPoint(1, 30), QPoint(4, 30), QPoint(40, 1), QPoint(40, 4), QPoint(78, 30), QPoint(75, 30), QPoint(40, 58)}) {
        QCOMPARE(lit.pixelColor(at), frame_yellow);
        QCOMPARE(plain.pixelColor(at), back);
    }
    QCOMPARE(lit.pixelColor(0, 30), QColor(Qt::black));
    QCOMPARE(lit.pixelColor(40, 30), back);
    QCOMPARE(lit.pixelColor(5, 30), back);
}

void TestKeyboard::focus_comes_back_after_a_missed_pair()
{
    QVERIFY(open_match(true));
    MatchWindow &match_window = *match_window_;
    ImageBox *first = match_window.card(Card::ankylosaurus, 2);
    QTest::keyClick(first, Qt::Key_Space);
    ImageBox *second = match_window.card(Card::ankylosaurus, 3);
    QTest::keyClick(second, Qt::Key_Tab);
    ImageBox *third = match_window.card(Card::triceratops, 2);
    QCOMPARE(QApplication::focusWidget(), third);
    QTest::keyClick(third, Qt::Key_Space);

    // A missed pair: the pause has come and gone and both are covered again.
    QVERIFY(match_window.isEnabled());
    QCOMPARE(match_window.rules().tries(), 1);
    QVERIFY(first->isVisible());
    QVERIFY(third->isVisible());
    // The keyboard is where it was when the pause began: after the card
    // just turned.
    QCOMPARE(card_name(QApplication::focusWidget()), u"tricer 3"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(match_window.rules().turn_clicks(), 1);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
