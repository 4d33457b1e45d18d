// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/main_window.h"
#include "browser/main_window_controller.h"
#include "browser/program.h"
#include "match/match_window.h"
#include "sound/sound.h"
#include "sound/wave_device.h"
#include "toolkit/picture_button.h"

#include "catalogue_fixture.h"
#include "driver_run.h"
#include "program_folder.h"
#include "recording_wave_backend.h"
#include "scripted_random.h"
#include "wave_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace brontolex;
using namespace brontolex::test;

namespace {

// The three commands of one play_wave, as the backend is given them. An empty
// name opens no file.
QStringList played(const QString &path)
{
    return {u"close"_s, u"open "_s + path, u"play"_s};
}

// A short 16-bit mono tone followed by half a second of silence, the shape of
// the program's own sound files.
QByteArray tone_wav()
{
    constexpr int rate = 22050;
    std::vector<std::int16_t> samples;
    for (int i = 0; i < rate; ++i) {
        const double t = double(i) / rate;
        samples.push_back(std::int16_t(i < rate / 2 ? 20000 * std::sin(2 * std::numbers::pi * 440 * t) : 0));
    }
    return wave_file(rate, 1, samples);
}

// The program started on a fixture folder with a recording wave backend and
// ambient draws the test queues; both write into one log.
struct SoundRun
{
    ProgramFolder folder;
    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    ScriptedRandom *draws = nullptr;
    std::unique_ptr<Program> program;

    SoundRun()
    {
        folder.write_catalogue(catalogue_bytes());
        folder.write_species_pictures();
        // Every tick's number is queued by the test.
        auto random = std::make_unique<ScriptedRandom>(QList<double>{}, ScriptedRandom::PastTheScript::fault);
        random->write_to(log);
        draws = random.get();
        program = start_program(
            folder.path(), Program::Seams{std::make_unique<RecordingWaveBackend>(log), std::move(random), nullptr});
        // The window's own activation arrives through the event loop; let it
        // come before the test starts moving the focus.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    const MainWindowControls &ui() const { return program->main_window()->controls(); }
    Sound &sound() const { return program->sound(); }
    QTimer *timer() const { return ui().ambient_timer; }
    QAction *sound_item() const { return ui().sound_item; }
    QWindow *main_handle() const { return program->main_window()->windowHandle(); }

    void right(int times) const
    {
        for (int i = 0; i < times; ++i)
            ui().next_button->click();
    }
    void phonetic() const { ui().phonetic_button->click(); }
    // One Timer of the ambient timer, through its own signal, drawing r.
    void tick(double r) const
    {
        draws->queue(r);
        QVERIFY(QMetaObject::invokeMethod(timer(), "timeout", Qt::DirectConnection));
    }
    QWindow *open_match() const
    {
        program->play_match();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return program->match_window() ? program->match_window()->windowHandle() : nullptr;
    }
};

bool nothing_reported()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(window) && window->isVisible())
            return false;
    }
    return QApplication::activeModalWidget() == nullptr;
}

// The timer was (re)started a moment ago: a full interval lies ahead.
bool full_interval_ahead(const QTimer *timer)
{
    return timer->isActive() && timer->interval() == 15000 && timer->remainingTime() > 14000;
}

} // namespace

class TestSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wave_device_set_up_data();
    void wave_device_set_up();
    void phonetic_data();
    void phonetic();
    void ambient_draw_data();
    void ambient_draw();
    void draw_of_zero_replays_the_last_choice();
    void every_tick_reseeds_before_it_draws();
    void a_new_sound_cuts_off_the_one_playing_data();
    void a_new_sound_cuts_off_the_one_playing();
    void sound_switch();
    void sound_switch_survives_a_visit_to_the_match_window_data();
    void sound_switch_survives_a_visit_to_the_match_window();
    void activation_from_outside_changes_nothing_data();
    void activation_from_outside_changes_nothing();
    void window_made_again_starts_with_sound_data();
    void window_made_again_starts_with_sound();
    void real_backend_without_audio_device_data();
    void real_backend_without_audio_device();
    void whole_program_with_real_backend_data();
    void whole_program_with_real_backend();
    void audio_module_loads_at_first_sound_data();
    void audio_module_loads_at_first_sound();
    void missing_audio_module_plays_nothing();
    void player_of_the_audio_module_data();
    void player_of_the_audio_module();
};

void TestSound::wave_device_set_up_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("Notify off") << u"Notify"_s << QVariant(false);
    QTest::newRow("Wait on") << u"Wait"_s << QVariant(true);
    QTest::newRow("Shareable off") << u"Shareable"_s << QVariant(false);
    QTest::newRow("DeviceType WaveAudio") << u"DeviceType"_s << QVariant(u"WaveAudio"_s);
}

void TestSound::wave_device_set_up()
{
    QFETCH(QString, setting);
    QFETCH(QVariant, value);

    const auto read = [&setting](const WaveDevice &device) -> QVariant {
        if (setting == u"Notify")
            return device.notify();
        if (setting == u"Wait")
            return device.wait();
        if (setting == u"Shareable")
            return device.shareable();
        return device.device_type();
    };

    // A device nobody set up differs in every setting, so the value seen
    // after start-up is start-up's doing.
    WaveDevice bare(QDir::tempPath(), std::make_unique<RecordingWaveBackend>(std::make_shared<QStringList>()));
    QVERIFY(read(bare) != value);

    SoundRun run;
    WaveDevice &device = run.sound().wave_device();
    QCOMPARE(device.objectName(), u"MMControl1"_s);
    QCOMPARE(read(device), value);
    // Setting up gives the device no command.
    QVERIFY2(run.log->isEmpty(), qPrintable(run.log->join(u", ")));
}

void TestSound::phonetic_data()
{
    QTest::addColumn<QString>("arrows"); // l and r, from the title screen
    QTest::addColumn<QString>("sound");

    QTest::newRow("title screen: no sound") << QString() << QString();
    QTest::newRow("record 1") << u"l"_s << u"allo.wav"_s;
    QTest::newRow("record 2") << u"r"_s << u"anch.wav"_s;
    QTest::newRow("record 4, whose sound stem differs") << u"rrr"_s << u"arch.wav"_s;
    QTest::newRow("record 45 and round to 1") << QString(45, u'r') << u"allo.wav"_s;
}

void TestSound::phonetic()
{
    QFETCH(QString, arrows);
    QFETCH(QString, sound);

    SoundRun run;
    for (QChar arrow : arrows)
        (arrow == u'l' ? run.ui().previous_button : run.ui().next_button)->click();
    run.log->clear();
    run.phonetic();

    QCOMPARE(run.program->main_controller().species_wav(), sound);
    // The fixture folder holds no sound file at all: the device is told all
    // the same, and nothing is reported.
    QCOMPARE(*run.log, played(sound.isEmpty() ? QString() : run.folder.file(sound)));
    QVERIFY(nothing_reported());
    QVERIFY(run.program->main_window()->isVisible());
    QCOMPARE(run.sound().ambient_wav(), QString());
}

void TestSound::ambient_draw_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("sound"); // empty: k = 0, nothing chosen yet

    QTest::newRow("k = 0 on the first tick") << 0.0 << QString();
    QTest::newRow("k = 0, top of its band") << 0.0999 << QString();
    // Each k at the bottom and at the top of its band: k is the whole part
    // of 10 r, never rounded.
    const double bottoms[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    for (int k = 1; k <= 9; ++k) {
        const QString file = u"rand%1.wav"_s.arg(k);
        QTest::addRow("k = %d, bottom", k) << bottoms[k - 1] << file;
        QTest::addRow("k = %d, top", k) << (k + 0.999) / 10 << file;
    }
}

void TestSound::ambient_draw()
{
    QFETCH(double, r);
    QFETCH(QString, sound);

    SoundRun run;
    run.log->clear();
    run.tick(r);

    QCOMPARE(run.sound().ambient_wav(), sound);
    QCOMPARE(*run.log,
             QStringList({u"reseed"_s, u"draw"_s}) + played(sound.isEmpty() ? QString() : run.folder.file(sound)));
    QVERIFY(nothing_reported());
}

void TestSound::draw_of_zero_replays_the_last_choice()
{
    SoundRun run;
    run.tick(0.45);
    run.log->clear();
    run.tick(0.05);
    QCOMPARE(run.sound().ambient_wav(), u"rand4.wav"_s);
    QCOMPARE(*run.log, QStringList({u"reseed"_s, u"draw"_s}) + played(run.folder.file(u"rand4.wav"_s)));

    // And again: the choice stays until a draw of 1 to 9 changes it.
    run.tick(0.0);
    QCOMPARE(run.sound().ambient_wav(), u"rand4.wav"_s);
    run.tick(0.72);
    QCOMPARE(run.sound().ambient_wav(), u"rand7.wav"_s);
}

void TestSound::every_tick_reseeds_before_it_draws()
{
    SoundRun run;
    run.log->clear();
    const double draws[] = {0.31, 0.0, 0.95, 0.12};
    for (double r : draws)
        run.tick(r);

    QStringList random_use;
    for (const QString &entry : std::as_const(*run.log)) {
        if (entry == u"reseed" || entry == u"draw")
            random_use << entry;
    }
    QStringList expected;
    for (int i = 0; i < 4; ++i)
        expected << u"reseed"_s << u"draw"_s;
    QCOMPARE(random_use, expected);
    // Each tick plays, the k = 0 one too.
    QCOMPARE(run.log->count(u"play"_s), 4);
}

void TestSound::a_new_sound_cuts_off_the_one_playing_data()
{
    QTest::addColumn<bool>("phonetic_first");

    QTest::newRow("ambient sound after Phonetic") << true;
    QTest::newRow("Phonetic after an ambient sound") << false;
}

void TestSound::a_new_sound_cuts_off_the_one_playing()
{
    QFETCH(bool, phonetic_first);

    SoundRun run;
    run.right(1);
    run.log->clear();
    const QStringList species = played(run.folder.file(u"anch.wav"_s));
    const QStringList ambient = QStringList({u"reseed"_s, u"draw"_s}) + played(run.folder.file(u"rand6.wav"_s));
    if (phonetic_first) {
        run.phonetic();
        run.tick(0.6);
        QCOMPARE(*run.log, species + ambient);
    } else {
        run.tick(0.6);
        run.phonetic();
        QCOMPARE(*run.log, ambient + species);
    }
}

void TestSound::sound_switch()
{
    SoundRun run;
    QAction *item = run.sound_item();
    QVERIFY(item->isCheckable());
    QCOMPARE(item->text(), u"Sound"_s);
    QVERIFY(item->isChecked());
    QVERIFY(run.timer()->isActive());
    QVERIFY(run.sound().sound_on());
    run.log->clear();

    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!run.timer()->isActive());
    QVERIFY(!run.sound().sound_on());

    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(full_interval_ahead(run.timer()));
    QVERIFY(run.sound().sound_on());

    // The switch leaves the wave device alone: whatever plays, plays on.
    QVERIFY2(run.log->isEmpty(), qPrintable(run.log->join(u", ")));
}

void TestSound::sound_switch_survives_a_visit_to_the_match_window_data()
{
    QTest::addColumn<bool>("sound_on");

    QTest::newRow("sound on") << true;
    QTest::newRow("sound switched off") << false;
}

void TestSound::sound_switch_survives_a_visit_to_the_match_window()
{
    QFETCH(bool, sound_on);

    SoundRun run;
    if (!sound_on)
        run.sound_item()->trigger();
    QWindow *match = run.open_match();
    QVERIFY(match);
    QWindow *main = run.main_handle();
    QVERIFY(main);

    run.program->focus_window_changed(main);
    run.program->focus_window_changed(match);
    // Away from the main window its timer rests, whatever the switch says.
    QVERIFY(!run.timer()->isActive());
    QCOMPARE(run.sound_item()->isChecked(), sound_on);

    run.program->focus_window_changed(main);
    QCOMPARE(run.sound().sound_on(), sound_on);
    QCOMPARE(run.sound_item()->isChecked(), sound_on);
    if (sound_on)
        QVERIFY(full_interval_ahead(run.timer()));
    else
        QVERIFY(!run.timer()->isActive());

    // A second round trip changes nothing further.
    run.program->focus_window_changed(match);
    run.program->focus_window_changed(main);
    QCOMPARE(run.timer()->isActive(), sound_on);
    QCOMPARE(run.sound_item()->isChecked(), sound_on);
}

void TestSound::activation_from_outside_changes_nothing_data()
{
    QTest::addColumn<QString>("outside");

    QTest::newRow("no focus window") << u"null"_s;
    QTest::newRow("another application's window") << u"foreign"_s;
    QTest::newRow("a message box") << u"message box"_s;
    QTest::newRow("the species list's pop-up") << u"pop-up"_s;
}

void TestSound::activation_from_outside_changes_nothing()
{
    QFETCH(QString, outside);

    SoundRun run;
    QWindow *main = run.main_handle();
    QWindow foreign;
    QMessageBox box(QMessageBox::Information, u"Brontolex"_s, u"A note"_s);
    QWindow *away = nullptr;
    if (outside == u"foreign") {
        foreign.create();
        away = &foreign;
    } else if (outside == u"message box") {
        box.show();
        away = box.windowHandle();
    } else if (outside == u"pop-up") {
        run.ui().species_list->showPopup();
        QCoreApplication::processEvents();
        away = run.ui().species_list->view()->window()->windowHandle();
    }
    if (outside != u"null")
        QVERIFY(away && away != main);

    // From the main window, with its timer part-way through an interval.
    run.program->focus_window_changed(main);
    QTest::qWait(300);
    const int remaining = run.timer()->remainingTime();
    run.program->focus_window_changed(away);
    QVERIFY(run.timer()->isActive());
    run.program->focus_window_changed(main);
    // Coming back is no activation: the interval runs on, not restarted.
    QVERIFY(run.timer()->isActive());
    QVERIFY2(run.timer()->remainingTime() <= remaining, qPrintable(QString::number(run.timer()->remainingTime())));

    // From the match window, with the timer resting: still resting.
    QWindow *match = run.open_match();
    QVERIFY(match);
    run.program->focus_window_changed(match);
    QVERIFY(!run.timer()->isActive());
    run.program->focus_window_changed(away);
    QVERIFY(!run.timer()->isActive());
    run.program->focus_window_changed(match);
    QVERIFY(!run.timer()->isActive());
    // The step back to the main window is an activation all the same.
    run.program->focus_window_changed(away);
    run.program->focus_window_changed(main);
    QVERIFY(full_interval_ahead(run.timer()));
    box.hide();
    run.ui().species_list->hidePopup();
}

void TestSound::window_made_again_starts_with_sound_data()
{
    QTest::addColumn<bool>("switched_off_before");

    QTest::newRow("sound was on") << false;
    QTest::newRow("sound was switched off") << true;
}

void TestSound::window_made_again_starts_with_sound()
{
    QFETCH(bool, switched_off_before);

    SoundRun run;
    if (switched_off_before)
        run.sound_item()->trigger();
    QPointer<MainWindow> old = run.program->main_window();
    old->close();
    QTRY_VERIFY(!old);
    QVERIFY(!run.program->main_window());

    QVERIFY(run.program->reach_main_window());
    QVERIFY(run.sound().sound_on());
    QVERIFY(run.sound_item()->isChecked());
    QVERIFY(full_interval_ahead(run.timer()));

    // The new window's timer and switch are the ones that work.
    run.log->clear();
    run.tick(0.25);
    QCOMPARE(*run.log, QStringList({u"reseed"_s, u"draw"_s}) + played(run.folder.file(u"rand2.wav"_s)));
    run.sound_item()->trigger();
    QVERIFY(!run.sound().sound_on());
    QVERIFY(!run.timer()->isActive());
    QVERIFY(!run.sound_item()->isChecked());
}

void TestSound::real_backend_without_audio_device_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("species sound") << u"allo.wav"_s;
    QTest::newRow("missing file") << u"anch.wav"_s;
    QTest::newRow("empty name") << QString();
    QTest::newRow("directory") << u"sounds"_s;
    QTest::newRow("file that is no sound") << u"dino.txt"_s;
}

void TestSound::real_backend_without_audio_device()
{
    QFETCH(QString, name);

    ProgramFolder folder;
    folder.write(u"allo.wav"_s, tone_wav());
    folder.write_catalogue(catalogue_bytes());
    QVERIFY(QDir(folder.path()).mkdir(u"sounds"_s));

    {
        WaveDevice device(folder.path(), make_audio_backend(QStringLiteral(BRONTOLEX_PROGRAM_DIR)));
        set_up_wave_device(device);
        play_wave(device, name);
        // The same name again, and a good sound straight after a bad one.
        play_wave(device, name);
        play_wave(device, u"allo.wav"_s);
        play_wave(device, name);
        // Let the loading finish or fail where it reports back.
        QTest::qWait(200);
        play_wave(device, name);
    }
    // And a device gone while its file still loads.
    {
        WaveDevice device(folder.path(), make_audio_backend(QStringLiteral(BRONTOLEX_PROGRAM_DIR)));
        set_up_wave_device(device);
        play_wave(device, name);
    }
    QTest::qWait(50);
    QVERIFY(nothing_reported());
}

void TestSound::whole_program_with_real_backend_data()
{
    QTest::addColumn<QStringList>("actions");

    QTest::newRow("Phonetic on the title screen") << QStringList{u"click:rock_phon"_s};
    QTest::newRow("Phonetic after a record")
        << QStringList{u"click:right"_s, u"click:rock_phon"_s, u"click:rock_phon"_s};
    QTest::newRow("Phonetic on a record whose sound is missing")
        << QStringList{u"click:right"_s, u"click:right"_s, u"click:rock_phon"_s};
    QTest::newRow("sound switched off and on")
        << QStringList{u"trigger:soundtoggle"_s, u"click:right"_s, u"click:rock_phon"_s, u"trigger:soundtoggle"_s};
}

// A program folder with the build's audio module beside the program, as it
// is installed; the driver runs the whole program on it.
QString run_driver_with_audio_module(const QStringList &actions)
{
    ProgramFolder folder;
    folder.write_catalogue(catalogue_bytes());
    folder.write_species_pictures();
    folder.write(u"anch.wav"_s, tone_wav());
    const QString module = audio_module_file_name();
    if (!QFile::copy(QDir(QStringLiteral(BRONTOLEX_PROGRAM_DIR)).filePath(module),
                     QDir(folder.path()).filePath(module)))
        return u"cannot copy the audio module"_s;

    const DriverRun run = run_driver(folder.path(), actions);
    if (!run.finished)
        return u"the driver did not finish"_s;
    if (run.status != QProcess::NormalExit || run.code != 0)
        return u"the driver failed: "_s + run.out;
    return run.out;
}

void TestSound::whole_program_with_real_backend()
{
    QFETCH(QStringList, actions);

    const QString out = run_driver_with_audio_module(actions);
    QVERIFY2(out.contains(u"done"), qPrintable(out));
    QVERIFY2(!out.contains(u"message:"), qPrintable(out));
}

void TestSound::audio_module_loads_at_first_sound_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("expected");

    const QString no = u"Qt Multimedia loaded: no"_s, yes = u"Qt Multimedia loaded: yes"_s;
    QTest::newRow("title screen") << QStringList{u"libraries"_s} << QStringList{no};
    QTest::newRow("records and panels, no sound")
        << QStringList{u"click:right"_s, u"click:right"_s, u"click:left"_s, u"libraries"_s} << QStringList{no};
    QTest::newRow("sound switched off and on, no sound")
        << QStringList{u"trigger:soundtoggle"_s, u"trigger:soundtoggle"_s, u"libraries"_s} << QStringList{no};
    QTest::newRow("Phonetic") << QStringList{u"click:right"_s, u"libraries"_s, u"click:rock_phon"_s, u"libraries"_s}
                              << QStringList{no, yes};
    QTest::newRow("Phonetic on the title screen")
        << QStringList{u"click:rock_phon"_s, u"libraries"_s, u"click:rock_phon"_s} << QStringList{yes};
}

// Qt Multimedia and the libraries it brings stay out of the start-up: the
// program loads its audio module from its folder when a sound first plays.
void TestSound::audio_module_loads_at_first_sound()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, expected);

    const QString out = run_driver_with_audio_module(actions);
    QStringList said;
    for (const QString &line : out.split(u'\n')) {
        if (line.startsWith(u"Qt Multimedia loaded:"))
            said << line;
    }
    QCOMPARE(said, expected);
    QVERIFY2(out.contains(u"done"), qPrintable(out));
}

void TestSound::player_of_the_audio_module_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("player");

    // Until the first play there is no player: what was opened last is
    // opened when it comes, and nothing before it was heard, so nothing
    // needs closing.
    QTest::newRow("open, play") << QStringList{u"open a"_s, u"play"_s}
                                << QStringList{u"made"_s, u"open a"_s, u"play"_s};
    QTest::newRow("close, open, play as play_wave does")
        << QStringList{u"close"_s, u"open a"_s, u"play"_s} << QStringList{u"made"_s, u"open a"_s, u"play"_s};
    QTest::newRow("the last file opened")
        << QStringList{u"open a"_s, u"open b"_s, u"play"_s} << QStringList{u"made"_s, u"open b"_s, u"play"_s};
    QTest::newRow("opened, closed, played")
        << QStringList{u"open a"_s, u"close"_s, u"play"_s} << QStringList{u"made"_s, u"open a"_s, u"play"_s};
    QTest::newRow("play with nothing opened") << QStringList{u"play"_s} << QStringList{u"made"_s, u"play"_s};
    QTest::newRow("nothing played: no player") << QStringList{u"close"_s, u"open a"_s} << QStringList{};
    // Once there is a player, every command goes straight to it.
    QTest::newRow("second sound") << QStringList{u"close"_s, u"open a"_s, u"play"_s, u"close"_s, u"open b"_s, u"play"_s}
                                  << QStringList{u"made"_s, u"open a"_s, u"play"_s, u"close"_s, u"open b"_s, u"play"_s};
    QTest::newRow("played again") << QStringList{u"open a"_s, u"play"_s, u"play"_s}
                                  << QStringList{u"made"_s, u"open a"_s, u"play"_s, u"play"_s};
}

void TestSound::player_of_the_audio_module()
{
    QFETCH(QStringList, commands);
    QFETCH(QStringList, player);

    QLibrary module(QDir(QStringLiteral(RECORDING_AUDIO_DIR)).filePath(audio_module_file_name()));
    using Record = QStringList *(*)();
    const auto record = reinterpret_cast<Record>(module.resolve("brontolex_recorded_calls"));
    QVERIFY2(record != nullptr, qPrintable(module.errorString()));
    record()->clear();
    {
        const std::unique_ptr<WaveBackend> backend = make_audio_backend(QStringLiteral(RECORDING_AUDIO_DIR));
        for (const QString &command : commands) {
            if (command == u"close")
                backend->close();
            else if (command == u"play")
                backend->play();
            else
                backend->open(command.mid(5));
        }
    }
    QCOMPARE(*record(), player);
}

void TestSound::missing_audio_module_plays_nothing()
{
    ProgramFolder folder;
    folder.write(u"allo.wav"_s, tone_wav());
    WaveDevice device(folder.path(), make_audio_backend(folder.path()));
    set_up_wave_device(device);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Brontolex plays no sound: .*"_s));
    play_wave(device, u"allo.wav"_s);
    // Said once, however often it is asked.
    play_wave(device, u"allo.wav"_s);
    QVERIFY(nothing_reported());
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
