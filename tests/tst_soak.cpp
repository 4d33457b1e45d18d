// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program played at length by a seeded stream of random user
// actions on both windows, with the rules that must always hold checked after
// every action and at every look at the clock inside the match pause; and a
// session in a process of its own that must leave no file behind.
//
//   BRONTOLEX_SOAK_ACTIONS  how many actions random_play plays (400)
//   BRONTOLEX_SOAK_SEED     the seed of the stream (1); a failure names it
//   BRONTOLEX_SOAK_FOLDER   play on this program folder as it stands,
//                           through the audio device, instead of a fixture
//                           folder with recorded sound

#include "browser/main_window.h"
#include "browser/main_window_controller.h"
#include "browser/program.h"
#include "catalogue/card_backs.h"
#include "catalogue/cards.h"
#include "catalogue/lookup.h"
#include "catalogue/panel_tables.h"
#include "catalogue/period_table.h"
#include "catalogue/sound_tables.h"
#include "catalogue/species_media.h"
#include "match/match_window.h"
#include "toolkit/image_box.h"
#include "toolkit/picture_button.h"

#include "catalogue_fixture.h"
#include "match/match_fixture.h"
#include "program_folder.h"
#include "program_invariants.h"
#include "recording_wave_backend.h"
#include "scripted_random.h"
#include "wave_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <memory>
#include <random>
#include <set>

using namespace brontolex;
using namespace brontolex::test;
using namespace Qt::StringLiterals;

namespace {

constexpr int default_actions = 400;
constexpr int default_seed = 1;
// Each look at the pause clock moves it on this far: a pause is four looks.
constexpr qint64 pause_clock_step = 250;
constexpr int trail_length = 30;

int from_environment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

void drain_deletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each card back picture of its own size, so a test sees which one a back wears.
QSize card_back_size(const QString &picture)
{
    for (std::size_t i = 0; i < card_backs.size(); ++i) {
        if (picture == latin1(card_backs[i].picture))
            return QSize(70 + 2 * int(i), 50);
    }
    return {};
}

// A tenth of a second of silence, as 16-bit mono PCM.
QByteArray silent_wave()
{
    constexpr int rate = 11025;
    return wave_file(rate, 1, std::vector<std::int16_t>(rate / 10, 0));
}

// The soak's catalogue: the fixture records with periods of every era (and
// one code the period table lacks), every family, lengths across the size
// table.
QByteArray soak_catalogue()
{
    return catalogue_bytes([](int r, FixtureRecord &record) {
        const PeriodRow &period = period_table[std::size_t(r) % period_table.size()];
        record.period_code = r == 13 ? QByteArray("ZZ") : QByteArray(period.code_caption.substr(1).data(), 2);
        const CaptionPicture &family = family_table[std::size_t(r) % family_table.size()];
        record.family = QByteArray(family.caption.substr(1).data(), qsizetype(family.caption.size() - 1));
        record.length_ft = QByteArray::number(r * 37 % 100).rightJustified(2, ' ');
    });
}

// A program folder with everything the windows load: the catalogue, the
// species, panel and card back pictures and a silent sound for every name.
void fill_program_folder(ProgramFolder &folder)
{
    folder.write_catalogue(soak_catalogue());
    folder.write_species_pictures();
    folder.write_panel_pictures();
    for (const CardBack &back : card_backs)
        folder.write_picture(latin1(back.picture), card_back_size(latin1(back.picture)));
    QStringList sounds{latin1(pair_found_sound), latin1(pair_missed_sound)};
    for (std::string_view sound : ambient_sounds)
        sounds << QString(latin1(sound));
    for (const SpeciesMedia &row : species_media_table)
        sounds << QString(latin1(row.sound));
    for (const QString &sound : sounds)
        folder.write(sound, silent_wave());
}

// The window system's close box: the window may refuse; if it does not, it
// closes as the player asked.
bool close_box(QWidget *window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    qApp->notify(window, &close);
    if (!close.isAccepted())
        return false;
    window->close();
    return true;
}

// A left click on the middle of a control, through its window: whatever lies
// on top there gets it.
void click_through_window(QWidget *control)
{
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, control->rect().center()));
}

// The player: both windows, a seeded stream of actions, the rules checked
// after each.
class Player
{
public:
    Player(quint64 seed, const QString &folder);

    void act(int number);
    const QStringList &problems() const { return problems_; }
    QString report() const;
    QString trail() const { return trail_.join(u'\n'); }

    int wins = 0, play_again_yes = 0, misses = 0, pause_actions = 0, main_windows = 1, match_windows = 0;

private:
    enum class Action {
        card,
        knowing_card,
        main_button,
        species,
        play_match,
        sound_switch,
        deal,
        card_back,
        exit_match,
        close_match,
        close_main,
        reach_main,
        wait,
    };

    bool try_action(Action action);
    void pause_look(int read);
    void pause_action();
    void click_card(ImageBox *back);
    bool click_main_button();
    bool choose_species();
    bool trigger(QWidget *window, const char *name);
    void note(const QString &action);
    void follow_windows();
    void check(const QString &when);
    // The main window stands and has not been closed meanwhile.
    bool main_shown() const { return main_ && main_ == program_->main_window() && main_->isVisible(); }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(chance_); }
    bool chance(int percent) { return below(100) < percent; }
    QList<ImageBox *> covered_backs() const;

    std::unique_ptr<ProgramFolder> own_folder_;
    std::shared_ptr<QStringList> sound_log_ = std::make_shared<QStringList>();
    std::unique_ptr<Program> program_;
    std::mt19937_64 chance_;

    QPointer<MainWindow> main_;
    bool browsed_ = false;        // an arrow or a search since main_ was made
    bool record_changed_ = false; // ... during the action under way
    QPointer<MatchWindow> match_;
    std::set<Card> found_; // the pairs found since match_'s last deal

    int number_ = 0;
    QStringList trail_;
    QStringList problems_;
    QStringList answers_;
};

Player::Player(quint64 seed, const QString &folder)
    : chance_(seed)
{
    Program::Seams seams;
    QString path = folder;
    if (path.isEmpty()) {
        own_folder_ = std::make_unique<ProgramFolder>();
        fill_program_folder(*own_folder_);
        path = own_folder_->path();
        seams.audio = std::make_unique<RecordingWaveBackend>(sound_log_);
        seams.ambient_random = std::make_unique<SeededRandom>(seed + 1);
        seams.deal_random = std::make_unique<SeededRandom>(seed + 2);
    }
    program_ = start_program(path, std::move(seams));
    follow_windows();
    check(u"start-up"_s);
}

QString Player::report() const
{
    return u"%1 games won (%2 played again), %3 misses, %4 actions inside a pause, %5 main windows, %6 match windows"_s
        .arg(wins)
        .arg(play_again_yes)
        .arg(misses)
        .arg(pause_actions)
        .arg(main_windows)
        .arg(match_windows);
}

void Player::note(const QString &action)
{
    trail_ << u"%1: %2"_s.arg(number_).arg(action);
    if (trail_.size() > trail_length)
        trail_.removeFirst();
}

// A window made since the last look: a main window starts on its title
// screen, a match window on the design layout with no pair found, and with a
// pause clock the player steps.
void Player::follow_windows()
{
    MainWindow *main = program_->main_window();
    if (main && main != main_) {
        if (main_.isNull() && number_ > 0)
            ++main_windows;
        main_ = main;
        browsed_ = false;
        const MainWindowControls &c = main->controls();
        const auto changed = [this] { browsed_ = record_changed_ = true; };
        QObject::connect(c.previous_button, &PictureButton::clicked, main, changed);
        QObject::connect(c.next_button, &PictureButton::clicked, main, changed);
        QObject::connect(c.species_list, &QComboBox::activated, main, changed);
    }
    MatchWindow *match = program_->match_window();
    if (match != match_) {
        found_.clear();
        match_ = match;
        if (match) {
            ++match_windows;
            match->set_pause_clock(
                std::make_unique<SteppingClock>(pause_clock_step, [this](int read) { pause_look(read); }));
        }
    }
}

void Player::check(const QString &when)
{
    follow_windows();
    QStringList found;
    if (record_changed_)
        found += panels_closed_problems(*program_);
    record_changed_ = false;
    found += main_window_problems(*program_, browsed_);
    if (match_)
        found += match_window_problems(*match_, found_);
    for (const QString &problem : std::as_const(found))
        problems_ << when + u": "_s + problem;
    // The sound log only matters to the rules above; it must not grow all run.
    sound_log_->clear();
}

QList<ImageBox *> Player::covered_backs() const
{
    QList<ImageBox *> backs;
    if (!match_)
        return backs;
    for (const CardRow &row : card_table) {
        for (int back = 2; back <= 3; ++back) {
            ImageBox *box = match_->card(row.card, back);
            if (box->isVisibleTo(match_))
                backs << box;
        }
    }
    return backs;
}

void Player::act(int number)
{
    number_ = number;
    static constexpr struct
    {
        Action action;
        int weight;
    } actions[] = {
        // Few of what ends a game, so that games are won too.
        {Action::card, 30},      {Action::knowing_card, 30}, {Action::main_button, 16}, {Action::species, 6},
        {Action::play_match, 4}, {Action::sound_switch, 2},  {Action::deal, 1},         {Action::card_back, 2},
        {Action::exit_match, 1}, {Action::close_match, 1},   {Action::close_main, 2},   {Action::reach_main, 2},
        {Action::wait, 1},
    };
    int total = 0;
    for (const auto &a : actions)
        total += a.weight;
    // An action the windows do not allow just now is drawn again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        int pick = below(total);
        for (const auto &a : actions) {
            if ((pick -= a.weight) < 0) {
                if (try_action(a.action)) {
                    drain_deletes();
                    check(trail_.constLast());
                    return;
                }
                break;
            }
        }
    }
    note(u"wait"_s);
    QTest::qWait(1);
    check(trail_.constLast());
}

bool Player::try_action(Action action)
{
    const bool match_open = match_ && match_->isVisible() && match_->isEnabled();
    switch (action) {
    case Action::card: {
        const QList<ImageBox *> backs = covered_backs();
        if (!match_open || backs.isEmpty())
            return false;
        click_card(backs[below(int(backs.size()))]);
        return true;
    }
    case Action::knowing_card: {
        // A player who remembers: the other card of the open one's pair.
        if (!match_open || match_->rules().turn_clicks() != 1)
            return false;
        const std::optional<Card> open = match_->rules().last_name();
        for (ImageBox *back : covered_backs()) {
            if (card_named(back->objectName().toStdString()) == open) {
                click_card(back);
                return true;
            }
        }
        return false;
    }
    case Action::main_button:
        return click_main_button();
    case Action::species:
        return choose_species();
    case Action::play_match:
        if (!main_shown())
            return false;
        note(u"Play Match"_s);
        main_->controls().play_match_item->trigger();
        if (!program_->match_window() || !program_->match_window()->isVisible())
            problems_ << u"Play Match shows no match window"_s;
        return true;
    case Action::sound_switch:
        if (!main_shown())
            return false;
        note(u"Sound"_s);
        main_->controls().sound_item->trigger();
        return true;
    case Action::deal: {
        if (!match_open)
            return false;
        const char *name = chance(50) ? "new" : "shuffle2";
        note(QString::fromLatin1(name));
        trigger(match_, name);
        found_.clear();
        if (covered_backs().size() != 16 || match_->rules().score() != 0 || match_->rules().tries() != 0)
            problems_ << u"a deal leaves cards face up or counts standing"_s;
        return true;
    }
    case Action::card_back: {
        if (!match_open)
            return false;
        const CardBack &back = card_backs[std::size_t(below(int(card_backs.size())))];
        note(u"Card Back "_s + QString(latin1(back.caption)));
        trigger(match_, back.menu_item.data());
        const QSize size = card_back_size(latin1(back.picture));
        for (const CardRow &row : card_table) {
            if (match_->card(row.card, 2)->picture().size() != size
                || match_->card(row.card, 3)->picture().size() != size)
                problems_ << u"%1 does not wear %2"_s.arg(latin1(row.name), latin1(back.picture));
        }
        return true;
    }
    case Action::exit_match:
        if (!match_open)
            return false;
        note(u"Exit of the match window"_s);
        trigger(match_, "exitmatch");
        drain_deletes();
        if (program_->match_window() || !program_->main_window()
            || !(program_->main_window()->windowState() & Qt::WindowMaximized))
            problems_ << u"Exit leaves the match window or no maximised catalogue"_s;
        return true;
    case Action::close_match:
        // Without the main window the last window would close and end the run.
        if (!match_ || !match_->isVisible() || !main_)
            return false;
        note(u"close box of the match window"_s);
        close_box(match_);
        return true;
    case Action::close_main:
        if (!match_ || !match_->isVisible() || !main_)
            return false;
        note(u"close box of the main window"_s);
        close_box(main_);
        return true;
    case Action::reach_main:
        if (main_)
            return false;
        note(u"reach the main window"_s);
        if (!program_->reach_main_window())
            problems_ << u"the main window cannot be reached"_s;
        return true;
    case Action::wait:
        note(u"wait"_s);
        QTest::qWait(below(20));
        return true;
    }
    return false;
}

void Player::click_card(ImageBox *back)
{
    // Told apart as the player sees them: by the design name of their array.
    const std::optional<Card> card = card_named(back->objectName().toStdString());
    note(u"card %1 %2"_s.arg(back->objectName()).arg(back->property("index").toInt()));
    const int score = match_->rules().score();
    const bool second = match_->rules().turn_clicks() == 1;
    const int tries = match_->rules().tries();
    std::unique_ptr<ModalAnswerer> answerer;
    const bool again = chance(50);
    if (second && score == TurnRules::pairs - 1)
        answerer = std::make_unique<ModalAnswerer>(again ? QMessageBox::Yes : QMessageBox::No, answers_);
    QPointer<MatchWindow> match_window = match_;
    click_through_window(back);
    drain_deletes();

    if (answerer && answerer->answered()) {
        ++wins;
        found_.clear();
        if (again) {
            ++play_again_yes;
            if (!match_window || covered_backs().size() != 16 || match_window->rules().score() != 0
                || match_window->rules().tries() != 0)
                problems_ << u"Play Again? Yes does not deal afresh"_s;
        } else if (match_window || !program_->main_window()) {
            problems_ << u"Play Again? No leaves the match window or no catalogue"_s;
        }
        return;
    }
    if (!match_window)
        return;
    const TurnRules &rules = match_window->rules();
    if (answerer && rules.score() == TurnRules::pairs)
        problems_ << u"the eighth pair asks nothing"_s;
    if (second && rules.score() == score + 1 && card)
        found_.insert(*card);
    else if (second && rules.score() == score) {
        ++misses;
        if (rules.tries() != (tries + 1 > TurnRules::most_tries ? 0 : tries + 1))
            problems_ << u"a miss counts %1 tries after %2"_s.arg(rules.tries()).arg(tries);
    }
}

bool Player::click_main_button()
{
    if (!main_shown())
        return false;
    // Every button of the window, as its control table lists them.
    QList<QWidget *> shown;
    for (const ControlRow<MainWindowControls> &row : MainWindow::control_table()) {
        if (row.kind != ControlKind::push_button && row.kind != ControlKind::picture_button)
            continue;
        QWidget *button = member_control(main_->controls(), row.member);
        if (button->isVisibleTo(main_))
            shown << button;
    }
    if (shown.isEmpty())
        return false;
    QWidget *button = shown[below(int(shown.size()))];
    note(u"click "_s + button->objectName());
    click_through_window(button);
    return true;
}

bool Player::choose_species()
{
    if (!main_shown())
        return false;
    QComboBox *list = main_->controls().species_list;
    const int index = below(list->count());
    note(u"species %1"_s.arg(index));
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
    if (main_shown() && main_->controls().name_label->text() != list->itemText(index))
        problems_ << u"choosing \"%1\" shows \"%2\""_s.arg(list->itemText(index), main_->controls().name_label->text());
    return true;
}

bool Player::trigger(QWidget *window, const char *name)
{
    auto *action = window->findChild<QAction *>(QString::fromLatin1(name));
    if (!action) {
        problems_ << u"no menu item %1"_s.arg(QString::fromLatin1(name));
        return false;
    }
    action->trigger();
    return true;
}

// Inside the pause: most looks at the clock, the player does something.
void Player::pause_look(int read)
{
    if (read == 0 || !match_ || !match_->pausing() || !chance(50))
        return;
    ++pause_actions;
    pause_action();
    // No deferred delete here: the pause's own loop still runs below.
    QStringList found = main_window_problems(*program_, browsed_ && main_ && main_ == program_->main_window());
    if (record_changed_)
        found += panels_closed_problems(*program_);
    record_changed_ = false;
    if (match_ && program_->match_window() == match_)
        found += match_window_problems(*match_, found_);
    for (const QString &problem : std::as_const(found))
        problems_ << trail_.constLast() + u": "_s + problem;
}

void Player::pause_action()
{
    MatchWindow *match_window = match_;
    switch (below(7)) {
    case 0: {
        // The window takes no click; the turn stays as it is.
        ImageBox *back = match_->card(card_table[std::size_t(below(8))].card, 2 + below(2));
        note(u"(pause) card %1 %2"_s.arg(back->objectName()).arg(back->property("index").toInt()));
        click_through_window(back);
        if (match_window->rules().turn_clicks() != 2 || !match_window->pausing())
            problems_ << u"a card took a click during the pause"_s;
        break;
    }
    case 1:
        if (click_main_button())
            trail_.last().append(u" (in the pause)"_s);
        break;
    case 2:
        if (choose_species())
            trail_.last().append(u" (in the pause)"_s);
        break;
    case 3:
        if (MainWindow *main = program_->main_window()) {
            note(u"(pause) Play Match"_s);
            main->controls().play_match_item->trigger();
            if (program_->match_window() != match_window || match_window->isEnabled())
                problems_ << u"Play Match during the pause opens the window to input"_s;
        }
        break;
    case 4:
        note(u"(pause) close box of the match window"_s);
        if (close_box(match_window))
            problems_ << u"the match window closed during the pause"_s;
        break;
    case 5:
        if (MainWindow *main = program_->main_window()) {
            note(u"(pause) close box of the main window"_s);
            close_box(main);
        }
        break;
    case 6:
        if (MainWindow *main = program_->main_window()) {
            note(u"(pause) Sound"_s);
            main->controls().sound_item->trigger();
        }
        break;
    }
}

// The listing of a folder and everything below it: each entry's path, size
// and time of last change; folders by their path alone.
QStringList listing(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString path = info.filePath().mid(folder.size());
        entries << (info.isDir()
                        ? path + u'/'
                        : u"%1 %2 %3"_s.arg(path).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()));
    }
    entries.sort();
    return entries;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void random_play();
    void writes_nothing();
};

namespace {

QtMessageHandler test_messages = nullptr;

// The offscreen platform says this each time the match window fixes its size;
// thousands of times it would bury what matters.
void quieter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != u"This plugin does not support propagateSizeHints()")
        test_messages(type, context, message);
}

} // namespace

void TestSoak::initTestCase()
{
    test_messages = qInstallMessageHandler(quieter);
}

void TestSoak::random_play()
{
    const int actions = from_environment("BRONTOLEX_SOAK_ACTIONS", default_actions);
    const int seed = from_environment("BRONTOLEX_SOAK_SEED", default_seed);
    Player player(quint64(seed), qEnvironmentVariable("BRONTOLEX_SOAK_FOLDER"));
    QVERIFY2(player.problems().isEmpty(), qPrintable(player.problems().join(u'\n')));
    for (int number = 1; number <= actions; ++number) {
        player.act(number);
        if (!player.problems().isEmpty()) {
            QFAIL(qPrintable(u"seed %1, action %2:\n%3\nthe last actions:\n%4"_s.arg(seed).arg(number).arg(
                player.problems().join(u'\n'), player.trail())));
        }
    }
    qInfo("%d actions, seed %d: %s", actions, seed, qPrintable(player.report()));
    // The default stream is known to win, answer Play Again? both ways and
    // act inside the pause; if it stops doing so it no longer tests them.
    if (seed == default_seed && actions >= default_actions) {
        QVERIFY(player.play_again_yes > 0);
        QVERIFY(player.wins > player.play_again_yes);
        QVERIFY(player.pause_actions > 0);
    }
}

void TestSoak::writes_nothing()
{
    // A fresh home for the program, and the run-time folder Qt may make
    // kept outside it.
    QTemporaryDir home, runtime;
    ProgramFolder folder;
    fill_program_folder(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u".config"_s));
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u".local/share"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, home.filePath(u".cache"_s));
    environment.insert(u"XDG_STATE_HOME"_s, home.filePath(u".local/state"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    const QStringList home_before = listing(home.path());
    const QStringList folder_before = listing(folder.path());
    QVERIFY(home_before.isEmpty());

    // Browsing, every panel, the sound, and the match window's menu, through
    // the real program with its audio device.
    QProcess driver;
    driver.setProcessEnvironment(environment);
    driver.start(QStringLiteral(BRONTOLEX_DRIVER),
                 {folder.path(),         u"click:right"_s,         u"click:right"_s,         u"click:rock_order"_s,
                  u"click:close_ord"_s,  u"click:rock_family"_s,   u"click:close_tree"_s,    u"click:rock_len"_s,
                  u"click:close_size"_s, u"click:rock_time"_s,     u"click:time_jur"_s,      u"click:time_jur"_s,
                  u"click:close_time"_s, u"click:rock_where"_s,    u"click:rock_phon"_s,     u"click:left"_s,
                  u"choose:Combo1:20"_s, u"trigger:soundtoggle"_s, u"trigger:soundtoggle"_s, u"trigger:playmatch"_s,
                  u"trigger:new"_s,      u"trigger:cardtri"_s,     u"trigger:cardtree"_s,    u"trigger:cardspit"_s,
                  u"trigger:shuffle2"_s, u"trigger:exitmatch"_s,   u"trigger:playmatch"_s,   u"click:rock_phon"_s,
                  u"trigger:exitmatch"_s});
    QVERIFY(driver.waitForFinished(60'000));
    QCOMPARE(driver.exitStatus(), QProcess::NormalExit);
    QVERIFY2(driver.exitCode() == 0, driver.readAllStandardError().constData());
    QVERIFY(driver.readAllStandardOutput().endsWith("done\n"));

    // Playing cards, winning, Play Again both ways, closing and reaching
    // the windows: this suite's own stream in a process of its own, through
    // the audio device, on the same folder.
    QProcess player;
    environment.insert(u"BRONTOLEX_SOAK_FOLDER"_s, folder.path());
    environment.insert(u"BRONTOLEX_SOAK_ACTIONS"_s, u"300"_s);
    environment.insert(u"BRONTOLEX_SOAK_SEED"_s, u"7"_s);
    player.setProcessEnvironment(environment);
    player.start(QCoreApplication::applicationFilePath(), {u"random_play"_s});
    QVERIFY(player.waitForFinished(120'000));
    QVERIFY2(player.exitStatus() == QProcess::NormalExit && player.exitCode() == 0,
             player.readAllStandardOutput().constData());

    const auto changes = [](const QStringList &before, const QStringList &after) {
        QStringList changed;
        for (const QString &entry : after) {
            if (!before.contains(entry))
                changed << u"new or changed: "_s + entry;
        }
        for (const QString &entry : before) {
            if (!after.contains(entry))
                changed << u"gone or changed: "_s + entry;
        }
        return changed.join(u'\n');
    };
    QCOMPARE(changes(home_before, listing(home.path())), QString());
    QCOMPARE(changes(folder_before, listing(folder.path())), QString());
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
