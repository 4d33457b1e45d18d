// SPDX-License-Identifier: GPL-3.0-or-later
// The program's sounds as a person hears them: played through the real audio
// module into a sound server of the suite's own, recorded at the server's
// sink and recognised there by their pitch.

#include "browser/main_window.h"
#include "browser/program.h"
#include "catalogue/cards.h"
#include "catalogue/lookup.h"
#include "catalogue/sound_tables.h"
#include "catalogue/species_media.h"
#include "match/match_window.h"
#include "sound/sound.h"
#include "sound/wave_clip.h"
#include "sound/wave_device.h"
#include "toolkit/picture_button.h"

#include "catalogue_fixture.h"
#include "match_fixture.h"
#include "program_folder.h"
#include "scripted_random.h"
#include "sound_server.h"
#include "wave_fixture.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace brontolex;
using namespace brontolex::test;

namespace {

// Every test sound is one steady tone at a pitch of its own, a whole number
// of hundreds of hertz, so that a 10 ms slice of the recording (480 samples)
// holds whole periods of each and the pitches do not bleed into each other.
constexpr int slice = SoundServer::rate / 100;
constexpr int lowest_pitch = 500;
constexpr int pitch_step = 100;
constexpr int pitches = 36;
constexpr double tone_seconds = 0.15;
// A whole tone fills 15 slices. Its first and last slice may hold too little
// of it to count, and on a busy machine the output may miss a few
// milliseconds, which costs two more: fewer than this many is a tone cut
// short or started late.
constexpr int whole_tone_slices = 11;

int pitch_of(int tone)
{
    return lowest_pitch + pitch_step * tone;
}

// A wave file holding tone number `tone` for `seconds`, in the layout given,
// with 2 ms ramps so that its ends do not click.
QByteArray tone_file(int tone, StreamLayout layout = {22050, 1}, double seconds = tone_seconds)
{
    const int frames = int(std::lround(seconds * layout.rate));
    const int ramp = layout.rate / 500;
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        const double envelope = std::min({1.0, double(i) / ramp, double(frames - 1 - i) / ramp});
        const auto value = std::int16_t(
            std::lround(12000 * envelope * std::sin(2 * std::numbers::pi * pitch_of(tone) * i / layout.rate)));
        samples.insert(samples.end(), std::size_t(layout.channels), value);
    }
    return wave_file(layout.rate, layout.channels, samples);
}

// What was heard: the tones one after the other, each with how many slices
// of the recording it filled. Slices of silence, and the one or two slices
// where a tone gives way to the next, belong to no tone.
struct Heard
{
    int tone;
    int slices;
};

QList<Heard> tones_heard(const std::vector<std::int16_t> &samples, std::size_t from)
{
    QList<Heard> heard;
    for (std::size_t at = from; at + slice <= samples.size(); at += slice) {
        double total = 0;
        for (int i = 0; i < slice; ++i)
            total += double(samples[at + i]) * samples[at + i];
        if (total / slice < 300.0 * 300.0)
            continue; // silence
        int best = -1;
        double best_power = 0;
        for (int tone = 0; tone < pitches; ++tone) {
            // The tone's share of the slice, by correlation with its pitch.
            double re = 0, im = 0;
            for (int i = 0; i < slice; ++i) {
                const double phase = 2 * std::numbers::pi * pitch_of(tone) * i / SoundServer::rate;
                re += samples[at + i] * std::cos(phase);
                im += samples[at + i] * std::sin(phase);
            }
            const double power = 2 * (re * re + im * im) / slice;
            if (power > best_power) {
                best_power = power;
                best = tone;
            }
        }
        if (best_power < 0.8 * total)
            continue; // two tones meet in this slice
        if (!heard.isEmpty() && heard.last().tone == best)
            ++heard.last().slices;
        else
            heard.append({best, 1});
    }
    return heard;
}

QString describe(const QList<Heard> &heard)
{
    QStringList parts;
    for (const Heard &h : heard)
        parts << u"%1 Hz x %2"_s.arg(pitch_of(h.tone)).arg(h.slices);
    return parts.join(u", "_s);
}

// A file of silence: played first, it opens the output without being heard.
QByteArray silence_file()
{
    return wave_file(22050, 1, std::vector<std::int16_t>(1100, 0));
}

// Lets the recording catch up until the sink has been silent for a while.
void wait_for_silence(const SinkRecording &recording)
{
    constexpr std::size_t quiet = SoundServer::rate / 5;
    QTRY_VERIFY_WITH_TIMEOUT(recording.samples().size() > quiet
                                 && recording.first_sound(recording.samples().size() - quiet)
                                        == recording.samples().size(),
                             5000);
}

// The program's match window with a host that plays through a real wave
// device, as the program's own host does.
class PlayingHost : public RecordingHost
{
public:
    PlayingHost(const QString &folder, QStringList &log, WaveDevice &device)
        : RecordingHost(folder, log)
        , device_(device)
    { }
    void play_wave(const QString &file_name) override
    {
        RecordingHost::play_wave(file_name);
        brontolex::play_wave(device_, file_name);
    }

private:
    WaveDevice &device_;
};

} // namespace

class TestSoundHeard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void every_sound_heard_from_its_start_data();
    void every_sound_heard_from_its_start();
    void what_the_next_play_does_to_a_sound_data();
    void what_the_next_play_does_to_a_sound();
    void program_sounds_heard_data();
    void program_sounds_heard();
    void game_sounds_heard_data();
    void game_sounds_heard();

private:
    std::unique_ptr<SoundServer> server_;
    std::unique_ptr<SinkRecording> recording_;
    // Plays the file of silence through the device and waits until the
    // recording hears the output run: from then on, what plays is recorded
    // as it plays.
    void open_output(WaveDevice &device, ProgramFolder &folder);
};

void TestSoundHeard::initTestCase()
{
    server_ = std::make_unique<SoundServer>();
    QVERIFY2(server_->running(), qPrintable(server_->error()));
    // Every sound of this process goes to the suite's own server.
    server_->use_in_this_process();
    recording_ = std::make_unique<SinkRecording>(*server_);
    QVERIFY2(recording_->running(), qPrintable(recording_->error()));
}

void TestSoundHeard::open_output(WaveDevice &device, ProgramFolder &folder)
{
    folder.write(u"silence.wav"_s, silence_file());
    play_wave(device, u"silence.wav"_s);
    const std::size_t before = recording_->samples().size();
    QTRY_VERIFY_WITH_TIMEOUT(recording_->samples().size() > before + SoundServer::rate / 5, 10000);
}

void TestSoundHeard::every_sound_heard_from_its_start_data()
{
    QTest::addColumn<int>("gap_ms");
    QTest::addColumn<int>("shortest_slices");

    // Spaced: each tone plays out whole.
    QTest::newRow("spaced") << 350 << whole_tone_slices;
    // In quick succession each new tone cuts the last one off; each is
    // still heard in its turn, for the time it had (the output takes the
    // stream 20 ms at a time, so a tone may fill a single clean slice).
    QTest::newRow("quick succession") << 60 << 1;
}

// Thirty different files, in the layouts a file may come in, played one after
// the other: every one is heard, in order, none lost or cut at its start.
void TestSoundHeard::every_sound_heard_from_its_start()
{
    QFETCH(int, gap_ms);
    QFETCH(int, shortest_slices);

    const QList<StreamLayout> layouts{{22050, 1}, {44100, 2}, {48000, 1}, {16000, 2}, {11025, 1}};
    ProgramFolder folder;
    constexpr int sounds = 30;
    for (int tone = 0; tone < sounds; ++tone)
        folder.write(u"tone%1.wav"_s.arg(tone), tone_file(tone, layouts[tone % layouts.size()]));

    const SinkRecording &recording = *recording_;
    WaveDevice device(folder.path(), make_audio_backend(QStringLiteral(BRONTOLEX_PROGRAM_DIR)));
    set_up_wave_device(device);
    open_output(device, folder);
    const std::size_t from = recording.samples().size();
    for (int tone = 0; tone < sounds; ++tone) {
        play_wave(device, u"tone%1.wav"_s.arg(tone));
        QTest::qWait(gap_ms);
    }
    QTest::qWait(300);
    wait_for_silence(recording);

    const QList<Heard> heard = tones_heard(recording.samples(), from);
    QVERIFY2(heard.size() == sounds, qPrintable(describe(heard)));
    for (int tone = 0; tone < sounds; ++tone) {
        QVERIFY2(heard[tone].tone == tone, qPrintable(describe(heard)));
        // None plays longer than its file, and the last plays out whole.
        QVERIFY2(heard[tone].slices <= 16, qPrintable(describe(heard)));
        QVERIFY2(heard[tone].slices >= (tone + 1 == sounds ? whole_tone_slices : shortest_slices),
                 qPrintable(describe(heard)));
    }
}

void TestSoundHeard::what_the_next_play_does_to_a_sound_data()
{
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("fewest_slices");
    QTest::addColumn<int>("most_slices");

    // The same file again starts it over: 0.3 s of it, then all of it, is
    // 0.9 s of the one tone.
    QTest::newRow("the same file starts again") << u"long.wav"_s << 82 << 96;
    // play_wave closes the device before it opens the next file, so a file
    // that cannot be played still ends the sound that was playing, and
    // nothing follows it: about 0.3 s of the tone.
    QTest::newRow("a missing file stops it") << u"missing.wav"_s << 20 << 40;
    QTest::newRow("no name stops it") << QString() << 20 << 40;
    QTest::newRow("a file that is no sound stops it") << u"notes.wav"_s << 20 << 40;
    QTest::newRow("a folder stops it") << u"sounds"_s << 20 << 40;
}

// A 0.6 s tone, and 0.3 s into it the next play_wave.
void TestSoundHeard::what_the_next_play_does_to_a_sound()
{
    QFETCH(QString, next);
    QFETCH(int, fewest_slices);
    QFETCH(int, most_slices);

    ProgramFolder folder;
    folder.write(u"long.wav"_s, tone_file(3, {22050, 1}, 0.6));
    folder.write(u"notes.wav"_s, "RIFF....WAVEnot a sound at all");
    QVERIFY(QDir(folder.path()).mkdir(u"sounds"_s));
    const SinkRecording &recording = *recording_;
    WaveDevice device(folder.path(), make_audio_backend(QStringLiteral(BRONTOLEX_PROGRAM_DIR)));
    open_output(device, folder);
    const std::size_t from = recording.samples().size();

    play_wave(device, u"long.wav"_s);
    QTest::qWait(300);
    play_wave(device, next);
    QTest::qWait(700);
    wait_for_silence(recording);

    const QList<Heard> heard = tones_heard(recording.samples(), from);
    QVERIFY2(heard.size() == 1 && heard[0].tone == 3 && heard[0].slices >= fewest_slices
                 && heard[0].slices <= most_slices,
             qPrintable(describe(heard)));
}

void TestSoundHeard::program_sounds_heard_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Phonetic") << u"rock_phon"_s;
    QTest::newRow("ambient sound") << u"Timer1"_s;
}

// The species sound and an ambient sound, from the main window as the player
// starts them, through the program's own audio module.
void TestSoundHeard::program_sounds_heard()
{
    QFETCH(QString, action);

    // Every species sound is tone 1; every ambient sound tone 2.
    ProgramFolder folder;
    folder.write_catalogue(catalogue_bytes());
    folder.write_species_pictures();
    for (const SpeciesMedia &media : species_media_table)
        folder.write(latin1(media.sound), tone_file(1));
    for (const auto name : ambient_sounds)
        folder.write(latin1(name), tone_file(2));
    const int expected = action == u"rock_phon" ? 1 : 2;

    folder.write(u"silence.wav"_s, silence_file());
    const SinkRecording &recording = *recording_;
    auto draws = std::make_unique<ScriptedRandom>(QList<double>{}, ScriptedRandom::PastTheScript::fault);
    ScriptedRandom *ambient = draws.get();
    const auto program =
        start_program(folder.path(), Program::Seams{make_audio_backend(QStringLiteral(BRONTOLEX_PROGRAM_DIR)),
                                                    std::move(draws), nullptr});
    const MainWindowControls &ui = program->main_window()->controls();
    ui.next_button->click();
    program->sound().play_wave(u"silence.wav"_s);
    const std::size_t before = recording.samples().size();
    QTRY_VERIFY_WITH_TIMEOUT(recording.samples().size() > before + SoundServer::rate / 5, 10000);
    const std::size_t from = recording.samples().size();
    if (action == u"rock_phon") {
        ui.phonetic_button->click();
    } else {
        ambient->queue(0.35);
        QVERIFY(QMetaObject::invokeMethod(ui.ambient_timer, "timeout", Qt::DirectConnection));
    }
    QTest::qWait(300);
    wait_for_silence(recording);

    const QList<Heard> heard = tones_heard(recording.samples(), from);
    QVERIFY2(heard.size() == 1 && heard[0].tone == expected && heard[0].slices >= whole_tone_slices,
             qPrintable(describe(heard)));
}

void TestSoundHeard::game_sounds_heard_data()
{
    QTest::addColumn<QString>("turn");
    QTest::newRow("uh-oh after the pause of a miss") << u"miss"_s;
    QTest::newRow("win after Yes to Play Again?") << u"Yes"_s;
    QTest::newRow("win after No to Play Again?") << u"No"_s;
}

// The match game's two sounds, each heard once its moment comes: the miss
// sound after the one-second pause, the pair sound after the player has
// answered the question at the end of a game.
void TestSoundHeard::game_sounds_heard()
{
    QFETCH(QString, turn);

    ProgramFolder folder;
    folder.write(latin1(pair_found_sound), tone_file(4));
    folder.write(latin1(pair_missed_sound), tone_file(5));
    FixturePictures pictures;
    QStringList log;
    WaveDevice device(folder.path(), make_audio_backend(QStringLiteral(BRONTOLEX_PROGRAM_DIR)));
    set_up_wave_device(device);
    PlayingHost host(folder.path(), log, device);
    ScriptedRandom random;
    const SinkRecording &recording = *recording_;
    open_output(device, folder);

    // The window may close itself (No to the question), so it lives on the
    // heap like the program's own.
    QPointer<MatchWindow> window = new MatchWindow(host, random);
    const auto cleanup = qScopeGuard([&] { delete window.data(); });
    MatchWindow &match_window = *window;
    match_window.open();
    QVERIFY(QTest::qWaitForWindowExposed(&match_window));
    int expected = 4;
    std::unique_ptr<ModalAnswerer> answerer;
    if (turn == u"miss") {
        expected = 5;
    } else {
        for (std::size_t pair = 0; pair < 7; ++pair) {
            click(match_window, card_table[pair].card, 2);
            click(match_window, card_table[pair].card, 3);
        }
        answerer = std::make_unique<ModalAnswerer>(turn == u"Yes" ? QMessageBox::Yes : QMessageBox::No, log);
        click(match_window, card_table[7].card, 2);
    }
    wait_for_silence(recording);
    const std::size_t from = recording.samples().size();
    const double clicked = recording.now_ms();
    if (turn == u"miss") {
        click(match_window, card_table[0].card, 2);
        click(match_window, card_table[1].card, 2); // returns after the pause
    } else {
        click(match_window, card_table[7].card, 3);
        QVERIFY(answerer->answered());
    }
    const double returned = recording.now_ms();
    QTest::qWait(300);
    wait_for_silence(recording);

    const QList<Heard> heard = tones_heard(recording.samples(), from);
    QVERIFY2(heard.size() == 1 && heard[0].tone == expected && heard[0].slices >= whole_tone_slices,
             qPrintable(describe(heard)));
    // Nothing was heard before the click had done its work: the pause or
    // the question came first.
    const std::size_t onset = recording.first_sound(from);
    QVERIFY2(recording.arrival_ms(onset) >= returned - 20,
             qPrintable(
                 u"heard %1 ms after the click, which returned after %2 ms"_s.arg(recording.arrival_ms(onset) - clicked)
                     .arg(returned - clicked)));
}

QTEST_MAIN(TestSoundHeard)
#include "tst_sound_heard.moc"
