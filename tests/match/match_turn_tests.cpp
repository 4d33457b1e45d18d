// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_text.h"
#include "match_fixture.h"
#include "scripted_random.h"

#include "match/match_window.h"
#include "toolkit/image_box.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

using namespace brontolex;
using namespace brontolex::test;
using namespace Qt::StringLiterals;

namespace {

// What the player sees of the counts: score, then tries.
QString counts(const MatchWindow &form)
{
    // Label1 holds the score and Label5 the tries, so "1/2" means one pair found in two turns.
    return form.findChild<QLabel *>(u"Label1"_s)->text() + u'/' + form.findChild<QLabel *>(u"Label5"_s)->text();
}

QList<bool> backs_shown(const MatchWindow &form, Card card)
{
    // Indexes 2 and 3 are the two backs of a name; a hidden back shows the face under it.
    return {form.card(card, 2)->isVisible(), form.card(card, 3)->isVisible()};
}

void drain_deletes()
{
    // Runs pending deleteLater calls, so a window that closed with WA_DeleteOnClose is really gone
    // and form_ turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Turning cards: pairs, misses and the pause, the end of a game, leaving it.
class TestMatchTurns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void first_card();
    void pair();
    void miss();
    void face_up_card_takes_no_click();
    void tries_bound_data();
    void tries_bound();
    void eighth_pair_data();
    void eighth_pair();
    void exit_mid_game();
    void opening_during_the_pause();
    void window_destroyed_during_the_pause();
    void pause_lasts_a_second();
    void whole_game();

private:
    std::unique_ptr<FixturePictures> pictures_;
    QTemporaryDir folder_;
    QStringList log_;
    std::unique_ptr<RecordingHost> host_;
    ScriptedRandom random_;
    // Guarded, so a test that ends with the window deleting itself leaves form_ null and cleanup
    // has nothing left to delete.
    QPointer<MatchWindow> form_;

    // Opens form_ with a pause clock of its own; false if the window never
    // shows, which the calling test must stop at.
    [[nodiscard]] bool open_form(qint64 clock_step = 1000, std::function<void(int)> probe = {});
    void play_pairs(int pairs);
};

// Every test gets fresh pictures on the search path, an empty log, a reset random script and an
// unopened window. Its host's folder is never written into here, so any file the window asks for
// is absent.
void TestMatchTurns::init()
{
    pictures_ = std::make_unique<FixturePictures>();
    log_.clear();
    host_ = std::make_unique<RecordingHost>(folder_.path(), log_);
    random_ = ScriptedRandom();
    form_ = new MatchWindow(*host_, random_);
}

// Deleting a null pointer does nothing, so this works whether or not the window is already gone.
void TestMatchTurns::cleanup()
{
    delete form_.data();
    drain_deletes();
}

// The clock is replaced before open(). A step of 1000 moves each pause on by a second per read
// instead of waiting in real time.
bool TestMatchTurns::open_form(qint64 clock_step, std::function<void(int)> probe)
{
    form_->set_pause_clock(std::make_unique<SteppingClock>(clock_step, std::move(probe)));
    form_->open();
    return QTest::qWaitForWindowExposed(form_);
}

// Takes the first `pairs` names of card_table and clicks both backs of each, so each name is found
// as a pair in one turn.
void TestMatchTurns::play_pairs(int pairs)
{
    for (int a = 0; a < pairs; ++a) {
        click(*form_, card_table[std::size_t(a)].card, 2);
        click(*form_, card_table[std::size_t(a)].card, 3);
    }
}

// One back turned: that back hides to show the face under it, while the other back stays. No try
// is counted yet and the host is asked for nothing.
void TestMatchTurns::first_card()
{
    QVERIFY(open_form());
    MatchWindow &form = *form_;
    click(form, Card::carnosaur, 3);
    QVERIFY(form.card(Card::carnosaur, 3)->isHidden());
    QVERIFY(form.card(Card::carnosaur, 1)->isVisible());
    QCOMPARE(backs_shown(form, Card::carnosaur), (QList<bool>{true, false}));
    QCOMPARE(counts(form), u"0/0"_s);
    QCOMPARE(form.rules().turn_clicks(), 1);
    QCOMPARE(form.rules().last_name(), std::optional(Card::carnosaur));
    // card_name stays empty after a first click; only last_name records the card.
    QCOMPARE(form.rules().card_name(), std::optional<Card>());
    QCOMPARE(log_, QStringList());
}

// Two backs of one name make a pair at once: score and tries both 1, the win sound, the turn over,
// and no pause, since the window stays enabled.
void TestMatchTurns::pair()
{
    QVERIFY(open_form());
    MatchWindow &form = *form_;
    click(form, Card::triceratops, 3);
    click(form, Card::triceratops, 2);
    QCOMPARE(backs_shown(form, Card::triceratops), (QList<bool>{false, false}));
    QCOMPARE(counts(form), u"1/1"_s);
    QCOMPARE(form.rules().turn_clicks(), 0);
    QCOMPARE(log_, QStringList{u"play:win.wav"_s});
    QVERIFY(form.isEnabled());
    // The found pair stays face up through the next turns.
    click(form, Card::stegosaurus, 2);
    click(form, Card::avimimus, 2);
    QCOMPARE(backs_shown(form, Card::triceratops), (QList<bool>{false, false}));
}

void TestMatchTurns::miss()
{
    // The probe looks at read 1, the pause's second look at the clock. By then the miss is counted
    // but the cards are not yet covered.
    QStringList during; // what the pause shows at its first look at the clock
    MatchWindow *form = form_;
    const auto look_inside = [&](int read) {
        if (read == 1) {
            during << counts(*form) << u"enabled=%1"_s.arg(form->isEnabled())
                   << u"faces up=%1"_s.arg(form->card(Card::tyrannosaurus, 2)->isHidden()
                                           && form->card(Card::stegosaurus, 3)->isHidden())
                   << log_;
            // Events are handled while the pause lasts.
            QTimer::singleShot(0, form, [this] { log_ << u"event"_s; });
        }
    };
    // A short step keeps the pause going over several reads, so read 1 falls inside it.
    QVERIFY(open_form(250, look_inside));
    MatchWindow &shown = *form_;
    // An ankylosaurus pair comes first, so the score is 1 when the miss comes.
    click(shown, Card::ankylosaurus, 2);
    click(shown, Card::ankylosaurus, 3);
    // Only what the missed turn logs is left to check.
    log_.clear();

    click(shown, Card::tyrannosaurus, 2);
    click(shown, Card::stegosaurus, 3);
    // At read 1 the tries were already 2, the window was disabled, both faces were up and nothing
    // had been logged.
    QCOMPARE(during, (QStringList{u"1/2"_s, u"enabled=0"_s, u"faces up=1"_s}));
    // The timer posted inside the pause ran before the miss sound. So the pause handles events,
    // and the sound comes only at its end.
    QCOMPARE(log_, (QStringList{u"event"_s, u"play:uhoh.wav"_s}));
    QVERIFY(shown.isEnabled());
    QVERIFY(!shown.pausing());
    // Both cards of both names covered; the found pair stays up.
    QCOMPARE(backs_shown(shown, Card::tyrannosaurus), (QList<bool>{true, true}));
    QCOMPARE(backs_shown(shown, Card::stegosaurus), (QList<bool>{true, true}));
    QCOMPARE(backs_shown(shown, Card::ankylosaurus), (QList<bool>{false, false}));
    QCOMPARE(counts(shown), u"1/2"_s);
    QCOMPARE(shown.rules().turn_clicks(), 0);
    // last_name keeps the second card of the missed turn even though the turn is over.
    QCOMPARE(shown.rules().last_name(), std::optional(Card::stegosaurus));
}

// A click that lands on a face counts for nothing, whether the face lies under a turned back or
// belongs to a found pair.
void TestMatchTurns::face_up_card_takes_no_click()
{
    QVERIFY(open_form());
    MatchWindow &form = *form_;
    click(form, Card::diplodocus, 3);
    click(form, Card::diplodocus, 3); // lands on the face now
    // Index 1 lies in the same cell as back 3, so this click also hits the face.
    click(form, Card::diplodocus, 1);
    QCOMPARE(form.rules().turn_clicks(), 1);
    QCOMPARE(counts(form), u"0/0"_s);
    QCOMPARE(log_, QStringList());
    // The other back of the name completes the pair.
    click(form, Card::diplodocus, 2);
    QCOMPARE(counts(form), u"1/1"_s);
    // Back 2 is hidden now, so this click lands on face 0 and changes nothing; there is still one
    // win sound.
    click(form, Card::diplodocus, 2);
    QCOMPARE(form.rules().turn_clicks(), 0);
    QCOMPARE(log_, QStringList{u"play:win.wav"_s});
}

// The try that would be the 100th: a miss there starts the counts over at 0/0, while a pair shows
// 1/100.
void TestMatchTurns::tries_bound_data()
{
    QTest::addColumn<Card>("second_card");
    QTest::addColumn<QString>("counts");
    QTest::newRow("a miss at 99 starts at 0") << Card::stegosaurus << u"0/0"_s;
    QTest::newRow("a pair at 99 shows 100") << Card::tyrannosaurus << u"1/100"_s;
}

void TestMatchTurns::tries_bound()
{
    QFETCH(Card, second_card);

    QVERIFY(open_form());
    MatchWindow &form = *form_;
    // Each miss pairs a tyrannosaurus back with a stegosaurus back and waits out its pause on the
    // stepping clock. Both backs come back face down after each miss.
    for (int miss = 0; miss < 99; ++miss) {
        click(form, Card::tyrannosaurus, 2);
        click(form, Card::stegosaurus, 2);
    }
    QCOMPARE(counts(form), u"0/99"_s);
    auto *tries = form.findChild<QLabel *>(u"Label5"_s);
    const QRect place = tries->geometry();
    click(form, Card::tyrannosaurus, 2);
    // Back 3 of tyrannosaurus makes a pair; back 3 of stegosaurus makes the 100th turn a miss.
    click(form, second_card, 3);
    QTEST(counts(form), "counts");
    // Three digits do not widen the label: the last is cut off.
    QCOMPARE(tries->geometry(), place);
}

// Yes leaves the window dealt again; No asks the host to maximise its main window. In both cases
// the win sound comes only after the answer.
void TestMatchTurns::eighth_pair_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("log_end");
    QTest::newRow("Yes deals again") << int(QMessageBox::Yes) << QStringList{u"answer:Yes"_s, u"play:win.wav"_s};
    QTest::newRow("No leaves the game") << int(QMessageBox::No)
                                        << QStringList{u"answer:No"_s, u"maximise"_s, u"play:win.wav"_s};
}

void TestMatchTurns::eighth_pair()
{
    QFETCH(int, answer);
    QFETCH(QStringList, log_end);

    QVERIFY(open_form());
    MatchWindow &form = *form_;
    // Seven pairs leave avimimus as the one name still face down.
    play_pairs(7);
    click(form, Card::avimimus, 2);
    click(form, Card::tyrannosaurus, 2); // a found card: nothing
    // Drops what the seven pairs logged.
    log_.clear();

    QStringList question;
    // The callback runs while the box is open, so the counts it records are the ones shown behind
    // the question.
    ModalAnswerer answerer(answer, log_, [&](QMessageBox *box) {
        question << box->objectName() << box->windowTitle() << box->text() << counts(form)
                 << QString::number(box->icon())
                 << QString::number(box->defaultButton() == qobject_cast<QPushButton *>(box->button(QMessageBox::Yes)))
                 << QString::number(int(box->standardButtons())) << QString::number(box->isModal());
    });
    click(form, Card::avimimus, 3);
    QVERIFY(answerer.answered());
    // The counts read 7/7 while the question is open, because the eighth pair is not yet counted
    // when it is asked.
    QCOMPARE(question, (QStringList{u"play_again"_s, u"Brontolex"_s, u"Play Again?"_s, u"7/7"_s,
                                    QString::number(QMessageBox::NoIcon), u"1"_s,
                                    QString::number(int(QMessageBox::Yes | QMessageBox::No)), u"1"_s}));
    QCOMPARE(log_, log_end);
    if (answer == QMessageBox::Yes) {
        QCOMPARE(counts(form), u"0/0"_s);
        // Yes reseeds the random source once and deals again, with all backs face down and a new
        // turn possible.
        QCOMPARE(random_.reseeds(), 1);
        for (const CardRow &row : card_table)
            QCOMPARE(backs_shown(form, row.card), (QList<bool>{true, true}));
        QCOMPARE(form.rules().turn_clicks(), 0);
        QVERIFY(form.isVisible());
        click(form, Card::tyrannosaurus, 2);
        QCOMPARE(form.rules().turn_clicks(), 1);
    } else {
        // No closes the window, which deletes itself once deferred deletes are run.
        QVERIFY(!form.isVisible());
        drain_deletes();
        QVERIFY(form_.isNull());
    }
}

// Leaving in the middle of a turn: the window closes, only maximise reaches the host, and the
// window is deleted.
void TestMatchTurns::exit_mid_game()
{
    QVERIFY(open_form());
    MatchWindow &form = *form_;
    click(form, Card::stegosaurus, 2);
    click(form, Card::stegosaurus, 3);
    click(form, Card::avimimus, 2);
    log_.clear();
    form.findChild<QAction *>(u"exitmatch"_s)->trigger();
    QVERIFY(!form.isVisible());
    QCOMPARE(log_, QStringList{u"maximise"_s});
    drain_deletes();
    QVERIFY(form_.isNull());
}

void TestMatchTurns::opening_during_the_pause()
{
    // The owner opens the window again, the player clicks another card and
    // closes the window from its title bar, all while the pause lasts.
    QStringList during;
    MatchWindow *form = form_;
    // Sends a close event marked spontaneous, as from the title bar, and reports whether the
    // window let itself close.
    const auto title_bar_close = [form] {
        QCloseEvent close;
        // As the window system sends it; sendEvent() would make it our own.
        QSpontaneKeyEvent::setSpontaneous(&close);
        qApp->notify(form, &close);
        return close.isAccepted();
    };
    const auto act_inside = [&](int read) {
        // Read 2 falls inside the pause of the miss made below.
        if (read == 2) {
            form->open();
            during << u"enabled=%1"_s.arg(form->isEnabled()) << u"visible=%1"_s.arg(form->isVisible());
            click(*form, Card::carnosaur, 2);
            during << u"turn=%1"_s.arg(form->rules().turn_clicks())
                   << u"carn=%1"_s.arg(form->card(Card::carnosaur, 2)->isVisible())
                   << u"closes=%1"_s.arg(title_bar_close());
        }
    };
    // A step of 100 keeps the pause going past read 2.
    QVERIFY(open_form(100, act_inside));
    click(*form, Card::tyrannosaurus, 2);
    click(*form, Card::stegosaurus, 2);
    // turn=2 and the carnosaur back still showing mean the extra click was not taken; closes=0
    // means the close was refused while the pause lasted.
    QCOMPARE(during, (QStringList{u"enabled=0"_s, u"visible=1"_s, u"turn=2"_s, u"carn=1"_s, u"closes=0"_s}));
    QVERIFY(form->isEnabled());
    QCOMPARE(form->rules().turn_clicks(), 0);
    // Only the miss sound is logged: the extra click and the refused close left nothing.
    QCOMPARE(log_, QStringList{u"play:uhoh.wav"_s});
    // After the pause the title bar closes it, and the window goes.
    QVERIFY(title_bar_close());
    // The hand-made event only asks whether the window may close. Closing the native window
    // carries the close through, and the deferred delete then removes the window.
    form->windowHandle()->close();
    drain_deletes();
    QVERIFY(form_.isNull());
}

void TestMatchTurns::window_destroyed_during_the_pause()
{
    // The program may go away mid-pause and take the window with it.
    MatchWindow *form = form_;
    // The delete is posted at read 2 and runs among the events the pause handles, before the pause
    // ends.
    const auto delete_inside = [&](int read) {
        if (read == 2)
            QTimer::singleShot(0, [form] { delete form; });
    };
    QVERIFY(open_form(100, delete_inside));
    click(*form, Card::tyrannosaurus, 2);
    click(*form, Card::stegosaurus, 2);
    // The second click returns with the window gone, and no miss sound is played after it.
    QVERIFY(form_.isNull());
    QCOMPARE(log_, QStringList());
}

// Without set_pause_clock the window keeps its own clock, so the second click of a miss returns
// only after at least a second of real time.
void TestMatchTurns::pause_lasts_a_second()
{
    // The window's own clock: the pause ends no sooner than a second on.
    form_->open();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    click(*form_, Card::tyrannosaurus, 2);
    QElapsedTimer clock;
    clock.start();
    click(*form_, Card::stegosaurus, 2);
    QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(log_, QStringList{u"play:uhoh.wav"_s});
    QVERIFY(form_->isEnabled());
}

void TestMatchTurns::whole_game()
{
    // A dealt game from the first click to the question.
    QVERIFY(open_form());
    MatchWindow &form = *form_;
    // The turns start on a fresh deal, with the counts at 0/0.
    form.findChild<QAction *>(u"new"_s)->trigger();
    const struct
    {
        Card first;
        int first_back;
        Card second;
        int second_back;
        const char *counts;
    } turns[] = {
        {Card::ankylosaurus, 2, Card::tyrannosaurus, 3, "0/1"}, {Card::tyrannosaurus, 3, Card::tyrannosaurus, 2, "1/2"},
        {Card::carnosaur, 2, Card::diplodocus, 3, "1/3"},       {Card::avimimus, 3, Card::carnosaur, 3, "1/4"},
        {Card::carnosaur, 2, Card::carnosaur, 3, "2/5"},        {Card::ankylosaurus, 2, Card::ankylosaurus, 3, "3/6"},
        {Card::stegosaurus, 2, Card::troodon, 2, "3/7"},        {Card::troodon, 3, Card::troodon, 2, "4/8"},
        {Card::stegosaurus, 3, Card::stegosaurus, 2, "5/9"},    {Card::diplodocus, 2, Card::diplodocus, 3, "6/10"},
        {Card::avimimus, 2, Card::triceratops, 2, "6/11"},      {Card::triceratops, 3, Card::triceratops, 2, "7/12"},
    };
    // Each turn checks that its first click started a turn, so any earlier miss's pause has ended.
    // A miss leaves its backs face down again, which is why missed cards are clicked again later.
    for (const auto &turn : turns) {
        click(form, turn.first, turn.first_back);
        QCOMPARE(form.rules().turn_clicks(), 1);
        click(form, turn.second, turn.second_back);
        QCOMPARE(counts(form), QString::fromLatin1(turn.counts));
    }
    // Seven pairs and five misses over twelve turns agree with the counts of 7/12.
    QCOMPARE(log_.count(u"play:win.wav"_s), 7);
    QCOMPARE(log_.count(u"play:uhoh.wav"_s), 5);
    QStringList question;
    // The answer is No, so the game ends instead of dealing again.
    ModalAnswerer answerer(QMessageBox::No, log_, [&](QMessageBox *box) { question << box->text() << counts(form); });
    // The last pair is avimimus: its first click starts the turn, and the second asks the
    // question.
    click(form, Card::avimimus, 3);
    click(form, Card::avimimus, 2);
    QCOMPARE(question, (QStringList{u"Play Again?"_s, u"7/12"_s}));
    // The last three entries are the answer, then maximise, then the win sound.
    QCOMPARE(log_.mid(log_.size() - 3), (QStringList{u"answer:No"_s, u"maximise"_s, u"play:win.wav"_s}));
}

// Runs every test slot of the class with the given arguments and returns QTest's result.
int run_match_turn_tests(int argc, char **argv)
{
    TestMatchTurns tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "match_turn_tests.moc"
