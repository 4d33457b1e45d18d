// SPDX-License-Identifier: GPL-3.0-or-later
#include "match_fixture.h"
#include "scripted_random.h"

#include "match/match_form.h"
#include "match/match_tables.h"
#include "toolkit/image_box.h"

#include <QPushButton>
#include <QAction>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QApplication>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWindow>

#include <memory>

using namespace brontolex;
using namespace brontolex::test;
using namespace Qt::StringLiterals;

namespace {

// What the player sees of the counts: score, then tries.
QString counts(const MatchWindow &form)
{
    return form.findChild<QLabel *>(u"Label1"_s)->text() + u'/' + form.findChild<QLabel *>(u"Label5"_s)->text();
}

QList<bool> backs_shown(const MatchWindow &form, std::string_view array)
{
    return {form.card(array, 2)->isVisible(), form.card(array, 3)->isVisible()};
}

void drain_deletes()
{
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
    QPointer<MatchWindow> form_;

    MatchWindow &open_form(qint64 clock_step = 1000, std::function<void(int)> probe = {});
    void play_pairs(int pairs);
};

void TestMatchTurns::init()
{
    pictures_ = std::make_unique<FixturePictures>();
    log_.clear();
    host_ = std::make_unique<RecordingHost>(folder_.path(), log_);
    random_ = ScriptedRandom();
    form_ = new MatchWindow(*host_, random_);
}

void TestMatchTurns::cleanup()
{
    delete form_.data();
    drain_deletes();
}

MatchWindow &TestMatchTurns::open_form(qint64 clock_step, std::function<void(int)> probe)
{
    form_->set_pause_clock(std::make_unique<SteppingClock>(clock_step, std::move(probe)));
    form_->open();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(form_)); }();
    return *form_;
}

void TestMatchTurns::play_pairs(int pairs)
{
    for (int a = 0; a < pairs; ++a) {
        click(*form_, card_arrays[std::size_t(a)], 2);
        click(*form_, card_arrays[std::size_t(a)], 3);
    }
}

void TestMatchTurns::first_card()
{
    MatchWindow &form = open_form();
    click(form, "carn", 3);
    QVERIFY(form.card("carn", 3)->isHidden());
    QVERIFY(form.card("carn", 1)->isVisible());
    QCOMPARE(backs_shown(form, "carn"), (QList<bool>{true, false}));
    QCOMPARE(counts(form), u"0/0"_s);
    QCOMPARE(form.rules().turn_clicks(), 1);
    QCOMPARE(form.rules().last_name(), "carn");
    QCOMPARE(form.rules().card_name(), "");
    QCOMPARE(log_, QStringList());
}

void TestMatchTurns::pair()
{
    MatchWindow &form = open_form();
    click(form, "tricer", 3);
    click(form, "tricer", 2);
    QCOMPARE(backs_shown(form, "tricer"), (QList<bool>{false, false}));
    QCOMPARE(counts(form), u"1/1"_s);
    QCOMPARE(form.rules().turn_clicks(), 0);
    QCOMPARE(log_, QStringList{u"play:win.wav"_s});
    QVERIFY(form.isEnabled());
    // The found pair stays face up through the next turns.
    click(form, "steg", 2);
    click(form, "avim", 2);
    QCOMPARE(backs_shown(form, "tricer"), (QList<bool>{false, false}));
}

void TestMatchTurns::miss()
{
    QStringList during; // what the pause shows at its first look at the clock
    MatchWindow *form = form_;
    MatchWindow &shown = open_form(250, [&](int read) {
        if (read == 1) {
            during << counts(*form) << u"enabled=%1"_s.arg(form->isEnabled())
                   << u"faces up=%1"_s.arg(form->card("tyr", 2)->isHidden() && form->card("steg", 3)->isHidden())
                   << log_;
            // Events are handled while the pause lasts.
            QTimer::singleShot(0, form, [this] { log_ << u"event"_s; });
        }
    });
    click(shown, "ankly", 2);
    click(shown, "ankly", 3);
    log_.clear();

    click(shown, "tyr", 2);
    click(shown, "steg", 3);
    QCOMPARE(during, (QStringList{u"1/2"_s, u"enabled=0"_s, u"faces up=1"_s}));
    QCOMPARE(log_, (QStringList{u"event"_s, u"play:uhoh.wav"_s}));
    QVERIFY(shown.isEnabled());
    QVERIFY(!shown.pausing());
    // Both cards of both names covered; the found pair stays up.
    QCOMPARE(backs_shown(shown, "tyr"), (QList<bool>{true, true}));
    QCOMPARE(backs_shown(shown, "steg"), (QList<bool>{true, true}));
    QCOMPARE(backs_shown(shown, "ankly"), (QList<bool>{false, false}));
    QCOMPARE(counts(shown), u"1/2"_s);
    QCOMPARE(shown.rules().turn_clicks(), 0);
    QCOMPARE(shown.rules().last_name(), "steg");
}

void TestMatchTurns::face_up_card_takes_no_click()
{
    MatchWindow &form = open_form();
    click(form, "diplo", 3);
    click(form, "diplo", 3); // lands on the face now
    click(form, "diplo", 1);
    QCOMPARE(form.rules().turn_clicks(), 1);
    QCOMPARE(counts(form), u"0/0"_s);
    QCOMPARE(log_, QStringList());
    click(form, "diplo", 2);
    QCOMPARE(counts(form), u"1/1"_s);
    click(form, "diplo", 2);
    QCOMPARE(form.rules().turn_clicks(), 0);
    QCOMPARE(log_, QStringList{u"play:win.wav"_s});
}

void TestMatchTurns::tries_bound_data()
{
    QTest::addColumn<QString>("second_card");
    QTest::addColumn<QString>("counts");
    QTest::newRow("a miss at 99 starts at 0") << u"steg"_s << u"0/0"_s;
    QTest::newRow("a pair at 99 shows 100") << u"tyr"_s << u"1/100"_s;
}

void TestMatchTurns::tries_bound()
{
    QFETCH(QString, second_card);

    MatchWindow &form = open_form();
    for (int miss = 0; miss < 99; ++miss) {
        click(form, "tyr", 2);
        click(form, "steg", 2);
    }
    QCOMPARE(counts(form), u"0/99"_s);
    auto *tries = form.findChild<QLabel *>(u"Label5"_s);
    const QRect place = tries->geometry();
    click(form, "tyr", 2);
    click(form, second_card.toStdString(), 3);
    QTEST(counts(form), "counts");
    // Three digits do not widen the label: the last is cut off.
    QCOMPARE(tries->geometry(), place);
}

void TestMatchTurns::eighth_pair_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("log_end");
    QTest::newRow("Yes deals again") << int(QMessageBox::Yes)
                                     << QStringList{u"answer:Yes"_s, u"play:win.wav"_s};
    QTest::newRow("No leaves the game") << int(QMessageBox::No)
                                        << QStringList{u"answer:No"_s, u"maximise"_s, u"play:win.wav"_s};
}

void TestMatchTurns::eighth_pair()
{
    QFETCH(int, answer);
    QFETCH(QStringList, log_end);

    MatchWindow &form = open_form();
    play_pairs(7);
    click(form, "avim", 2);
    click(form, "tyr", 2); // a found card: nothing
    log_.clear();

    QStringList question;
    ModalAnswerer answerer(answer, log_, [&](QMessageBox *box) {
        question << box->objectName() << box->windowTitle() << box->text() << counts(form)
                 << QString::number(box->icon()) << QString::number(box->defaultButton() == qobject_cast<QPushButton *>(box->button(QMessageBox::Yes)))
                 << QString::number(int(box->standardButtons())) << QString::number(box->isModal());
    });
    click(form, "avim", 3);
    QVERIFY(answerer.answered());
    QCOMPARE(question, (QStringList{u"play_again"_s, u"Brontolex"_s, u"Play Again?"_s, u"7/7"_s,
                                    QString::number(QMessageBox::NoIcon), u"1"_s,
                                    QString::number(int(QMessageBox::Yes | QMessageBox::No)), u"1"_s}));
    QCOMPARE(log_, log_end);
    if (answer == QMessageBox::Yes) {
        QCOMPARE(counts(form), u"0/0"_s);
        QCOMPARE(random_.reseeds(), 1);
        for (std::string_view array : card_arrays)
            QCOMPARE(backs_shown(form, array), (QList<bool>{true, true}));
        QCOMPARE(form.rules().turn_clicks(), 0);
        QVERIFY(form.isVisible());
        click(form, "tyr", 2);
        QCOMPARE(form.rules().turn_clicks(), 1);
    } else {
        QVERIFY(!form.isVisible());
        drain_deletes();
        QVERIFY(form_.isNull());
    }
}

void TestMatchTurns::exit_mid_game()
{
    MatchWindow &form = open_form();
    click(form, "steg", 2);
    click(form, "steg", 3);
    click(form, "avim", 2);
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
    const auto title_bar_close = [form] {
        QCloseEvent close;
        // As the window system sends it; sendEvent() would make it our own.
        QSpontaneKeyEvent::setSpontaneous(&close);
        qApp->notify(form, &close);
        return close.isAccepted();
    };
    open_form(100, [&](int read) {
        if (read == 2) {
            form->open();
            during << u"enabled=%1"_s.arg(form->isEnabled()) << u"visible=%1"_s.arg(form->isVisible());
            click(*form, "carn", 2);
            during << u"turn=%1"_s.arg(form->rules().turn_clicks())
                   << u"carn=%1"_s.arg(form->card("carn", 2)->isVisible())
                   << u"closes=%1"_s.arg(title_bar_close());
        }
    });
    click(*form, "tyr", 2);
    click(*form, "steg", 2);
    QCOMPARE(during, (QStringList{u"enabled=0"_s, u"visible=1"_s, u"turn=2"_s, u"carn=1"_s, u"closes=0"_s}));
    QVERIFY(form->isEnabled());
    QCOMPARE(form->rules().turn_clicks(), 0);
    QCOMPARE(log_, QStringList{u"play:uhoh.wav"_s});
    // After the pause the title bar closes it, and the window goes.
    QVERIFY(title_bar_close());
    form->windowHandle()->close();
    drain_deletes();
    QVERIFY(form_.isNull());
}

void TestMatchTurns::window_destroyed_during_the_pause()
{
    // The program may go away mid-pause and take the window with it.
    MatchWindow *form = form_;
    open_form(100, [&](int read) {
        if (read == 2)
            QTimer::singleShot(0, [form] { delete form; });
    });
    click(*form, "tyr", 2);
    click(*form, "steg", 2);
    QVERIFY(form_.isNull());
    QCOMPARE(log_, QStringList());
}

void TestMatchTurns::pause_lasts_a_second()
{
    // The window's own clock: the pause ends no sooner than a second on.
    form_->open();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    click(*form_, "tyr", 2);
    QElapsedTimer clock;
    clock.start();
    click(*form_, "steg", 2);
    QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(log_, QStringList{u"play:uhoh.wav"_s});
    QVERIFY(form_->isEnabled());
}

void TestMatchTurns::whole_game()
{
    // A dealt game from the first click to the question.
    MatchWindow &form = open_form();
    form.findChild<QAction *>(u"new"_s)->trigger();
    const struct
    {
        const char *first;
        int first_back;
        const char *second;
        int second_back;
        const char *counts;
    } turns[] = {
        {"ankly", 2, "tyr", 3, "0/1"},    {"tyr", 3, "tyr", 2, "1/2"},       {"carn", 2, "diplo", 3, "1/3"},
        {"avim", 3, "carn", 3, "1/4"},    {"carn", 2, "carn", 3, "2/5"},     {"ankly", 2, "ankly", 3, "3/6"},
        {"steg", 2, "troo", 2, "3/7"},    {"troo", 3, "troo", 2, "4/8"},     {"steg", 3, "steg", 2, "5/9"},
        {"diplo", 2, "diplo", 3, "6/10"}, {"avim", 2, "tricer", 2, "6/11"}, {"tricer", 3, "tricer", 2, "7/12"},
    };
    for (const auto &turn : turns) {
        click(form, turn.first, turn.first_back);
        QCOMPARE(form.rules().turn_clicks(), 1);
        click(form, turn.second, turn.second_back);
        QCOMPARE(counts(form), QString::fromLatin1(turn.counts));
    }
    QCOMPARE(log_.count(u"play:win.wav"_s), 7);
    QCOMPARE(log_.count(u"play:uhoh.wav"_s), 5);
    QStringList question;
    ModalAnswerer answerer(QMessageBox::No, log_, [&](QMessageBox *box) { question << box->text() << counts(form); });
    click(form, "avim", 3);
    click(form, "avim", 2);
    QCOMPARE(question, (QStringList{u"Play Again?"_s, u"7/12"_s}));
    QCOMPARE(log_.mid(log_.size() - 3), (QStringList{u"answer:No"_s, u"maximise"_s, u"play:win.wav"_s}));
}

int run_match_turn_tests(int argc, char **argv)
{
    TestMatchTurns tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "match_turn_tests.moc"
