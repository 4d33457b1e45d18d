// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/lookup.h"
#include "catalogue/sound_tables.h"
#include "catalogue/species_media.h"
#include "tools/sounds/levels.h"
#include "tools/sounds/loudness.h"
#include "tools/sounds/wav_file.h"

#include "tool_run.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

using brontolex::latin1;
using namespace Qt::StringLiterals;

namespace {

constexpr int rate = 22050;

enum class Kind { species, ambient, game };

struct Expected
{
    QString name;
    Kind kind;
    double shortest; // seconds of sound before the silent tail
    double longest;
};

QList<Expected> expected_sounds()
{
    QList<Expected> sounds;
    for (const auto &media : brontolex::species_media_table)
        sounds.append({QString(latin1(media.sound)), Kind::species, 0.6, 2.6});
    for (const auto ambient : brontolex::ambient_sounds)
        sounds.append({QString(latin1(ambient)), Kind::ambient, 1.0, 4.0});
    sounds.append({QString(latin1(brontolex::pair_found_sound)), Kind::game, 0.6, 1.5});
    sounds.append({QString(latin1(brontolex::pair_missed_sound)), Kind::game, 0.4, 1.2});
    return sounds;
}

QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 u32_at(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16_at(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The samples of a canonical 44-byte-header file, after checking every
// header field the program's player reads; an empty list and *problem
// when a field is wrong.
QList<qint16> canonical_samples(const QByteArray &bytes, QString *problem)
{
    const auto wrong = [problem](const QString &what) {
        *problem = what;
        return QList<qint16>();
    };
    if (bytes.size() < 44)
        return wrong(u"only %1 bytes"_s.arg(bytes.size()));
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wrong(u"not RIFF/WAVE"_s);
    if (u32_at(bytes, 4) != quint32(bytes.size() - 8))
        return wrong(u"RIFF size %1 for a file of %2 bytes"_s.arg(u32_at(bytes, 4)).arg(bytes.size()));
    if (bytes.mid(12, 4) != "fmt " || u32_at(bytes, 16) != 16)
        return wrong(u"no 16-byte fmt chunk at 12"_s);
    if (u16_at(bytes, 20) != 1)
        return wrong(u"format %1, not PCM"_s.arg(u16_at(bytes, 20)));
    if (u16_at(bytes, 22) != 1)
        return wrong(u"%1 channels"_s.arg(u16_at(bytes, 22)));
    if (u32_at(bytes, 24) != rate)
        return wrong(u"%1 Hz"_s.arg(u32_at(bytes, 24)));
    if (u32_at(bytes, 28) != 2 * rate || u16_at(bytes, 32) != 2)
        return wrong(u"byte rate %1, block align %2"_s.arg(u32_at(bytes, 28)).arg(u16_at(bytes, 32)));
    if (u16_at(bytes, 34) != 16)
        return wrong(u"%1 bits a sample"_s.arg(u16_at(bytes, 34)));
    if (bytes.mid(36, 4) != "data" || u32_at(bytes, 40) != quint32(bytes.size() - 44))
        return wrong(u"the data chunk does not fill the rest of the file"_s);
    QList<qint16> samples;
    for (int at = 44; at + 1 < bytes.size(); at += 2)
        samples.append(static_cast<qint16>(u16_at(bytes, at)));
    return samples;
}

// How many samples at the end are silent.
qsizetype silent_tail(const QList<qint16> &samples)
{
    const auto last_sound = std::find_if(samples.rbegin(), samples.rend(), [](qint16 s) { return s != 0; });
    return last_sound - samples.rbegin();
}

// A coarse spectrum: the mean level in dB at twelve frequencies from 100 Hz
// to 8 kHz, over 1024-sample frames (Goertzel). Two sounds of one kind keep
// their profile whatever their noise seed; different kinds do not.
std::array<double, 12> spectrum_profile(const QList<qint16> &samples)
{
    constexpr int frame = 1024;
    std::array<double, 12> profile{};
    int frames = 0;
    for (qsizetype start = 0; start + frame <= samples.size(); start += frame) {
        ++frames;
        for (std::size_t k = 0; k < profile.size(); ++k) {
            const double frequency = 100 * std::pow(80.0, static_cast<double>(k) / 11);
            const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / rate);
            double s1 = 0, s2 = 0;
            for (int i = 0; i < frame; ++i) {
                const double s0 = samples[start + i] / 32768.0 + coefficient * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            profile[k] += s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        }
    }
    for (double &level : profile)
        level = 10 * std::log10(level / std::max(frames, 1) + 1e-9);
    return profile;
}

std::optional<double> loudness_of(const QList<qint16> &samples)
{
    return brontolex::sound::integrated_loudness(
        std::span<const std::int16_t>(samples.constData(), std::size_t(samples.size())), rate);
}

// A sine, then the same sine at another amplitude; full scale is 1.
std::vector<float> sine_fixture(double frequency, double amplitude, double seconds, double then_amplitude,
                                double then_seconds)
{
    std::vector<float> signal;
    const auto add = [&](double a, double length) {
        const auto count = std::size_t(std::lround(length * rate));
        for (std::size_t i = 0; i < count; ++i) {
            const double t = double(signal.size()) / rate;
            signal.push_back(float(a * std::sin(2 * std::numbers::pi * frequency * t)));
        }
    };
    add(amplitude, seconds);
    add(then_amplitude, then_seconds);
    return signal;
}

// Two seconds of a 1 kHz sine at 0.01 (-43 LUFS), with one sample at
// spike: "steady" has none, "peaky" one 22 dB over the loudness, "spiky"
// one 37 dB over; "silent" is all zero. Each as written, with the tail.
brontolex::sound::Signal level_fixture(const QString &shape)
{
    const double spike = shape == u"steady"_s ? 0.0 : shape == u"peaky"_s ? 0.089 : shape == u"spiky"_s ? 0.5 : -1.0;
    std::vector<float> signal = sine_fixture(1000, spike < 0 ? 0.0 : 0.01, 2.0, 0.0, 0.0);
    if (spike > 0)
        signal[rate] = float(spike);
    return brontolex::sound::with_ends(signal);
}

struct Reading
{
    Expected sound;
    double loudness; // LUFS
};

// The loudness of every sound in the folder; an empty list and *problem
// naming the sound when one cannot be read or measured.
QList<Reading> read_loudness(const QString &folder, QString *problem)
{
    QList<Reading> readings;
    for (const Expected &sound : expected_sounds()) {
        const auto samples = canonical_samples(file_bytes(QDir(folder).filePath(sound.name)), problem);
        const auto loudness = samples.isEmpty() ? std::optional<double>() : loudness_of(samples);
        if (!loudness) {
            *problem = sound.name + u": "_s + (samples.isEmpty() ? *problem : u"nothing to measure"_s);
            return {};
        }
        readings.append({sound, *loudness});
    }
    return readings;
}

bool copy_catalogue(const QString &folder)
{
    return QFile::copy(QStringLiteral(CATALOGUE_FILE), QDir(folder).filePath(u"dino.txt"_s));
}

brontolex::test::ToolRun make_sounds(const QStringList &arguments)
{
    return brontolex::test::run_tool(QStringLiteral(MAKE_SOUNDS), arguments);
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestSoundFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void every_name_once();
    void every_sound_data();
    void every_sound();
    void species_sounds_differ();
    void ambient_sounds_differ();
    void same_bytes_every_run();
    void one_loudness_in_front();
    void background_under_front();
    void loudness_meter_data();
    void loudness_meter();
    void k_weighting_at_48k();
    void choose_levels_data();
    void choose_levels();
    void refuses_bad_output_data();
    void refuses_bad_output();
    void wav_writer_fixture();
    void espeak_stream_data();
    void espeak_stream();

private:
    QTemporaryDir first_run;
    QTemporaryDir second_run;
};

void TestSoundFiles::initTestCase()
{
    for (const QTemporaryDir *run : {&first_run, &second_run}) {
        QVERIFY(run->isValid());
        QVERIFY(copy_catalogue(run->path()));
        const auto sounds = make_sounds({run->path()});
        QVERIFY2(sounds.exit_code == 0, qPrintable(sounds.errors));
    }
}

// The program finds its sounds by these names; two rows sharing one would
// leave a sound missing and another overwritten.
void TestSoundFiles::every_name_once()
{
    QStringList names;
    for (const Expected &sound : expected_sounds())
        names.append(sound.name);
    const qsizetype all = names.size();
    QCOMPARE(all, qsizetype(brontolex::species_media_table.size() + brontolex::ambient_sounds.size() + 2));
    names.removeDuplicates();
    QCOMPARE(names.size(), all);
    QCOMPARE(QDir(first_run.path()).entryList({u"*.wav"_s}, QDir::Files).size(), all);
}

void TestSoundFiles::every_sound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    for (const Expected &sound : expected_sounds())
        QTest::newRow(qPrintable(sound.name)) << sound.name << sound.shortest << sound.longest;
}

void TestSoundFiles::every_sound()
{
    QFETCH(QString, name);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    const QByteArray bytes = file_bytes(first_run.filePath(name));
    QVERIFY2(!bytes.isEmpty(), "the generator did not write this sound");
    QVERIFY2(bytes.size() < 180'000, qPrintable(u"%1 bytes"_s.arg(bytes.size())));

    QString problem;
    const QList<qint16> samples = canonical_samples(bytes, &problem);
    QVERIFY2(!samples.isEmpty(), qPrintable(problem));

    // The next sound must never cut this one off: half a second of silence.
    const qsizetype tail = silent_tail(samples);
    QVERIFY2(tail >= rate / 2, qPrintable(u"silent tail of %1 s"_s.arg(double(tail) / rate)));
    const double sound_seconds = double(samples.size() - tail) / rate;
    QVERIFY2(sound_seconds >= shortest && sound_seconds <= longest, qPrintable(u"%1 s of sound"_s.arg(sound_seconds)));

    // Clear of the rails, with a decibel to spare for the peaks between
    // samples: a sample at full scale means clipping. How loud a sound is
    // is checked by its loudness, below, not by its peak.
    const int ceiling = int(32768 * std::pow(10.0, -1.0 / 20)); // -1 dBFS
    for (qsizetype i = 0; i < samples.size() - tail; ++i) {
        const qint16 s = samples[i];
        QVERIFY2(s != 32767 && s != -32767 && s != -32768, qPrintable(u"sample %1 at full scale"_s.arg(i)));
        QVERIFY2(std::abs(int(s)) <= ceiling, qPrintable(u"sample %1 is %2, over -1 dBFS"_s.arg(i).arg(s)));
    }
    QVERIFY2(loudness_of(samples).has_value(), "too quiet to measure");
}

// The names and the game's two sounds answer what the child did: all at
// one loudness, so that none stands out and none is lost.
void TestSoundFiles::one_loudness_in_front()
{
    QString problem;
    const QList<Reading> readings = read_loudness(first_run.path(), &problem);
    QVERIFY2(!readings.isEmpty(), qPrintable(problem));
    const Reading *quietest = nullptr;
    const Reading *loudest = nullptr;
    for (const Reading &reading : readings) {
        if (reading.sound.kind == Kind::ambient)
            continue;
        if (!quietest || reading.loudness < quietest->loudness)
            quietest = &reading;
        if (!loudest || reading.loudness > loudest->loudness)
            loudest = &reading;
    }
    QVERIFY(quietest && loudest);
    QVERIFY2(loudest->loudness - quietest->loudness <= 1.0,
             qPrintable(u"%1 at %2 LUFS, %3 at %4 LUFS"_s.arg(quietest->sound.name)
                            .arg(quietest->loudness)
                            .arg(loudest->sound.name)
                            .arg(loudest->loudness)));
    // Loud enough to hear across a room, not so loud that it startles.
    QVERIFY2(quietest->loudness >= -23,
             qPrintable(u"%1 only %2 LUFS"_s.arg(quietest->sound.name).arg(quietest->loudness)));
    QVERIFY2(loudest->loudness <= -14, qPrintable(u"%1 at %2 LUFS"_s.arg(loudest->sound.name).arg(loudest->loudness)));
}

// The ambient sounds are the soft background: 6 LU under the names, each.
void TestSoundFiles::background_under_front()
{
    QString problem;
    const QList<Reading> readings = read_loudness(first_run.path(), &problem);
    QVERIFY2(!readings.isEmpty(), qPrintable(problem));
    double front_sum = 0;
    int front_count = 0;
    for (const Reading &reading : readings) {
        if (reading.sound.kind != Kind::ambient) {
            front_sum += reading.loudness;
            ++front_count;
        }
    }
    QVERIFY(front_count > 0);
    const double front = front_sum / front_count;
    int background = 0;
    for (const Reading &reading : readings) {
        if (reading.sound.kind != Kind::ambient)
            continue;
        ++background;
        const double under = front - reading.loudness;
        QVERIFY2(std::abs(under - 6) <= 1.5,
                 qPrintable(u"%1 at %2 LUFS, %3 LU under the names at %4"_s.arg(reading.sound.name)
                                .arg(reading.loudness)
                                .arg(under)
                                .arg(front)));
    }
    QCOMPARE(background, int(brontolex::ambient_sounds.size()));
}

// Sines whose loudness is known. A sine at 0.1 of full scale is -20 dBFS,
// whose mean square is -23.01 dB; K-weighting then adds what the filters of
// BS.1770 give at that frequency (at 48 kHz, from its table): +0.69 dB at
// 1 kHz, +3.07 at 2 kHz, -1.13 at 100 Hz. Derived at 22050 Hz the filters
// meet those within 0.03 dB up to 10 kHz. Two-part fixtures hold a sine
// for 2 s and then another 2 s: of the 37 blocks, 17 are the first part,
// 17 the second and 3 straddle (3/4, 1/2, 1/4 of the first).
void TestSoundFiles::loudness_meter_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("then_amplitude");
    QTest::addColumn<double>("then_seconds");
    QTest::addColumn<double>("expected"); // LUFS; NaN for none
    const double none = std::nan("");

    // One channel at full scale, as BS.1770 has it for a mono signal.
    QTest::newRow("997 Hz at full scale") << 997.0 << 1.0 << 4.0 << 0.0 << 0.0 << -3.01;
    QTest::newRow("1 kHz at -20 dBFS") << 1000.0 << 0.1 << 4.0 << 0.0 << 0.0 << -23.00;
    QTest::newRow("50 Hz: the high-pass") << 50.0 << 0.1 << 4.0 << 0.0 << 0.0 << -27.64;
    QTest::newRow("100 Hz") << 100.0 << 0.1 << 4.0 << 0.0 << 0.0 << -24.84;
    QTest::newRow("500 Hz") << 500.0 << 0.1 << 4.0 << 0.0 << 0.0 << -23.66;
    QTest::newRow("2 kHz: the shelf rising") << 2000.0 << 0.1 << 4.0 << 0.0 << 0.0 << -20.63;
    QTest::newRow("4 kHz") << 4000.0 << 0.1 << 4.0 << 0.0 << 0.0 << -19.73;
    QTest::newRow("8 kHz: the shelf's top") << 8000.0 << 0.1 << 4.0 << 0.0 << 0.0 << -19.66;

    QTest::newRow("exactly one block") << 1000.0 << 0.1 << 0.4 << 0.0 << 0.0 << -23.00;
    QTest::newRow("shorter than one block") << 1000.0 << 0.1 << 0.39 << 0.0 << 0.0 << none;
    QTest::newRow("digital silence") << 1000.0 << 0.0 << 4.0 << 0.0 << 0.0 << none;
    // -66 dBFS and -68 dBFS: just over and just under the absolute gate.
    QTest::newRow("-69 LUFS counts") << 1000.0 << 0.1 * std::pow(10.0, -46 / 20.0) << 4.0 << 0.0 << 0.0 << -69.00;
    QTest::newRow("-71 LUFS is gated") << 1000.0 << 0.1 * std::pow(10.0, -48 / 20.0) << 4.0 << 0.0 << 0.0 << none;

    // 18.5 blocks' worth of the sine over 20 blocks: -0.34 dB. Counting
    // the silent blocks would read -26.0.
    QTest::newRow("then silence") << 1000.0 << 0.1 << 2.0 << 0.0 << 2.0 << -23.34;
    // Under the relative gate (about 12.9 LU under the mean of both parts
    // here), so only the sine and the blocks straddling count; counted,
    // the quiet part would bring it to -25.9 and -26.0.
    QTest::newRow("then 15 dB quieter") << 1000.0 << 0.1 << 2.0 << 0.1 * std::pow(10.0, -15 / 20.0) << 2.0 << -23.33;
    QTest::newRow("then 40 dB quieter") << 1000.0 << 0.1 << 2.0 << 0.001 << 2.0 << -23.34;
    // Over the relative gate, so both parts count: a mean of 1 and 1/16
    // (or 1/4) of the power, -2.75 dB (or -2.04).
    QTest::newRow("then 12 dB quieter") << 1000.0 << 0.1 << 2.0 << 0.1 * std::pow(10.0, -12 / 20.0) << 2.0 << -25.75;
    QTest::newRow("then 6 dB quieter") << 1000.0 << 0.1 << 2.0 << 0.05 << 2.0 << -25.04;
}

void TestSoundFiles::loudness_meter()
{
    QFETCH(double, frequency);
    QFETCH(double, amplitude);
    QFETCH(double, seconds);
    QFETCH(double, then_amplitude);
    QFETCH(double, then_seconds);
    QFETCH(double, expected);
    const std::vector<float> signal = sine_fixture(frequency, amplitude, seconds, then_amplitude, then_seconds);
    const auto measured = brontolex::sound::integrated_loudness(signal, rate);
    if (std::isnan(expected)) {
        QVERIFY2(!measured, qPrintable(u"read %1 LUFS"_s.arg(measured.value_or(0))));
        return;
    }
    QVERIFY(measured);
    QVERIFY2(std::abs(*measured - expected) <= 0.05,
             qPrintable(u"read %1 LUFS, not %2"_s.arg(*measured).arg(expected)));

    // The same signal in 16 bits, as the files hold it, reads the same, but
    // for the rounding of the quietest (16 steps high at -69 LUFS).
    QList<qint16> pcm;
    for (const float x : signal)
        pcm.append(qint16(std::clamp(std::lround(x * 32768.0), -32767L, 32767L)));
    const auto from_pcm = loudness_of(pcm);
    QVERIFY(from_pcm);
    QVERIFY2(std::abs(*from_pcm - *measured) <= 0.1, qPrintable(u"16 bits read %1 LUFS"_s.arg(*from_pcm)));
}

// At 48 kHz the derivation must give the filters exactly as BS.1770-4
// prints them; at other rates it is the same derivation.
void TestSoundFiles::k_weighting_at_48k()
{
    const auto weights = brontolex::sound::k_weighting(48000);
    const auto same = [](double got, double printed) { return std::abs(got - printed) < 1e-10; };
    QVERIFY2(same(weights.shelf.b0, 1.53512485958697), qPrintable(QString::number(weights.shelf.b0, 'g', 15)));
    QVERIFY2(same(weights.shelf.b1, -2.69169618940638), qPrintable(QString::number(weights.shelf.b1, 'g', 15)));
    QVERIFY2(same(weights.shelf.b2, 1.19839281085285), qPrintable(QString::number(weights.shelf.b2, 'g', 15)));
    QVERIFY2(same(weights.shelf.a1, -1.69065929318241), qPrintable(QString::number(weights.shelf.a1, 'g', 15)));
    QVERIFY2(same(weights.shelf.a2, 0.73248077421585), qPrintable(QString::number(weights.shelf.a2, 'g', 15)));
    QVERIFY2(same(weights.high_pass.b0, 1.0), qPrintable(QString::number(weights.high_pass.b0, 'g', 15)));
    QVERIFY2(same(weights.high_pass.b1, -2.0), qPrintable(QString::number(weights.high_pass.b1, 'g', 15)));
    QVERIFY2(same(weights.high_pass.b2, 1.0), qPrintable(QString::number(weights.high_pass.b2, 'g', 15)));
    QVERIFY2(same(weights.high_pass.a1, -1.99004745483398), qPrintable(QString::number(weights.high_pass.a1, 'g', 15)));
    QVERIFY2(same(weights.high_pass.a2, 0.99007225036621), qPrintable(QString::number(weights.high_pass.a2, 'g', 15)));
}

// Each species says its own name: a lookup that fell back to one text, or
// rows "42" and "43" sharing a sound as they share a picture, would repeat a file.
void TestSoundFiles::species_sounds_differ()
{
    QHash<QByteArray, QString> seen;
    for (const auto &media : brontolex::species_media_table) {
        const QString name = latin1(media.sound);
        const QByteArray bytes = file_bytes(first_run.filePath(name));
        QVERIFY2(!bytes.isEmpty(), qPrintable(name));
        QVERIFY2(!seen.contains(bytes), qPrintable(u"%1 is the same sound as %2"_s.arg(name, seen.value(bytes))));
        seen.insert(bytes, name);
    }
}

void TestSoundFiles::ambient_sounds_differ()
{
    QList<std::array<double, 12>> profiles;
    for (const auto name : brontolex::ambient_sounds) {
        QString problem;
        const auto samples = canonical_samples(file_bytes(first_run.filePath(latin1(name))), &problem);
        QVERIFY2(!samples.isEmpty(), qPrintable(problem));
        profiles.append(spectrum_profile(samples));
    }
    for (qsizetype a = 0; a < profiles.size(); ++a) {
        for (qsizetype b = a + 1; b < profiles.size(); ++b) {
            double distance = 0;
            for (std::size_t k = 0; k < 12; ++k)
                distance += std::abs(profiles[a][k] - profiles[b][k]) / 12;
            QVERIFY2(distance > 3,
                     qPrintable(u"%1 and %2 sound alike (%3 dB apart)"_s
                                    .arg(latin1(brontolex::ambient_sounds[a]), latin1(brontolex::ambient_sounds[b]))
                                    .arg(distance)));
        }
    }
}

void TestSoundFiles::same_bytes_every_run()
{
    for (const Expected &sound : expected_sounds()) {
        const QByteArray first = file_bytes(first_run.filePath(sound.name));
        QVERIFY2(!first.isEmpty(), qPrintable(sound.name));
        QVERIFY2(first == file_bytes(second_run.filePath(sound.name)),
                 qPrintable(u"%1 changed between runs"_s.arg(sound.name)));
    }
}

void TestSoundFiles::refuses_bad_output_data()
{
    QTest::addColumn<QString>("folder");  // inside a fresh temporary folder
    QTest::addColumn<bool>("catalogue");  // the folder holds dino.txt
    QTest::addColumn<QString>("blocked"); // a folder stands where this file goes
    QTest::addColumn<QString>("named");   // the message must say this
    QTest::newRow("folder inside a file") << u"dino.txt/inside"_s << true << QString() << u"dino.txt/inside"_s;
    QTest::newRow("no catalogue") << u"."_s << false << QString() << u"dino.txt"_s;
    QTest::newRow("species sound blocked") << u"."_s << true << u"allo.wav"_s << u"allo.wav"_s;
    QTest::newRow("last species blocked") << u"."_s << true << u"troo.wav"_s << u"troo.wav"_s;
    QTest::newRow("ambient sound blocked") << u"."_s << true << u"rand9.wav"_s << u"rand9.wav"_s;
    QTest::newRow("game sound blocked") << u"."_s << true << u"uhoh.wav"_s << u"uhoh.wav"_s;
}

// Permissions cannot show this (the build may run as root), so a folder in
// the way of a file stands in for a file that cannot be written.
void TestSoundFiles::refuses_bad_output()
{
    QFETCH(QString, folder);
    QFETCH(bool, catalogue);
    QFETCH(QString, blocked);
    QFETCH(QString, named);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    if (catalogue)
        QVERIFY(copy_catalogue(scratch.path()));
    if (!blocked.isEmpty())
        QVERIFY(QDir(scratch.path()).mkdir(blocked));
    const auto run = make_sounds({QDir(scratch.path()).filePath(folder)});
    QVERIFY2(run.exit_code > 0, qPrintable(u"exit code %1"_s.arg(run.exit_code)));
    QVERIFY2(run.errors.contains(named), qPrintable(run.errors));
}

void TestSoundFiles::wav_writer_fixture()
{
    const QByteArray written = brontolex::sound::wav_bytes({0, 1, -1, 32767, -32768});
    const QByteArray expected = QByteArray::fromHex("52494646" // RIFF
                                                    "2e000000" // 36 + 10 bytes of data
                                                    "57415645" // WAVE
                                                    "666d7420" // "fmt "
                                                    "10000000" // 16
                                                    "0100"     // PCM
                                                    "0100"     // mono
                                                    "22560000" // 22050 Hz
                                                    "44ac0000" // 44100 bytes a second
                                                    "0200"     // block align
                                                    "1000"     // 16 bits
                                                    "64617461" // data
                                                    "0a000000" // 10 bytes
                                                    "0000"
                                                    "0100"
                                                    "ffff"
                                                    "ff7f"
                                                    "0080");
    QCOMPARE(written.toHex(' '), expected.toHex(' '));

    QString problem;
    QCOMPARE(canonical_samples(written, &problem), (QList<qint16>{0, 1, -1, 32767, -32768}));
}

// espeak-ng streams a header whose sizes are placeholders; the reader takes
// the samples up to the end of the stream and refuses what it cannot play.
void TestSoundFiles::espeak_stream_data()
{
    const QByteArray good = brontolex::sound::wav_bytes({5, -6, 7});
    QByteArray placeholders = good;
    placeholders.replace(4, 4, QByteArray::fromHex("24f0ff7f"));
    placeholders.replace(40, 4, QByteArray::fromHex("00f0ff7f"));
    QByteArray stereo = good;
    stereo[22] = 2;
    QByteArray eight_bit = good;
    eight_bit[34] = 8;
    QByteArray other_rate = good;
    other_rate[25] = 0x7d; // 32000 Hz
    QByteArray extra_chunk = good;
    extra_chunk.insert(36, QByteArray("LIST\x03\x00\x00\x00"
                                      "abc\x00",
                                      12));

    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("readable");
    QTest::newRow("plain") << good << true;
    QTest::newRow("placeholder sizes") << placeholders << true;
    QTest::newRow("odd-sized chunk before the data") << extra_chunk << true;
    QTest::newRow("stereo") << stereo << false;
    QTest::newRow("8-bit") << eight_bit << false;
    QTest::newRow("another rate") << other_rate << false;
    QTest::newRow("not a wave") << QByteArray("RIFX0000WAVEfmt ") << false;
    QTest::newRow("no data chunk") << good.left(36) << false;
}

void TestSoundFiles::espeak_stream()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, readable);
    QString problem;
    const auto samples = brontolex::sound::pcm_from_wav(stream, &problem);
    QCOMPARE(samples.has_value(), readable);
    if (readable)
        QCOMPARE(*samples, (brontolex::sound::Pcm{5, -6, 7}));
    else
        QVERIFY(!problem.isEmpty());
}

void TestSoundFiles::choose_levels_data()
{
    QTest::addColumn<QStringList>("takes"); // layer and shape (level_fixture) of each
    QTest::addColumn<bool>("lowered");      // the front cannot be at front_loudness
    QTest::newRow("all fit") << QStringList{u"front steady"_s, u"front steady"_s, u"background steady"_s} << false;
    QTest::newRow("one name too peaky") << QStringList{u"front steady"_s, u"front peaky"_s, u"background steady"_s}
                                        << true;
    QTest::newRow("a spiky name") << QStringList{u"front spiky"_s, u"front steady"_s} << true;
    // 6 dB quieter, the same peaks fit.
    QTest::newRow("a peaky background fits") << QStringList{u"front steady"_s, u"background peaky"_s} << false;
    QTest::newRow("a spiky background") << QStringList{u"front steady"_s, u"background spiky"_s} << true;
    QTest::newRow("a silent take") << QStringList{u"front steady"_s, u"background silent"_s} << false;
}

// The front is set to one loudness and the background 6 LU under it; where
// a take would go over the peak ceiling, everything comes down together,
// just far enough for that take to meet the ceiling.
void TestSoundFiles::choose_levels()
{
    using namespace brontolex::sound;
    QFETCH(QStringList, takes);
    QFETCH(bool, lowered);
    std::vector<Take> fixtures;
    for (const QString &take : takes) {
        const QStringList words = take.split(u' ');
        fixtures.push_back({take, words[0] == u"front"_s ? Layer::front : Layer::background, level_fixture(words[1])});
    }
    QString error;
    const auto levels = brontolex::sound::choose_levels(fixtures, &error);
    const QStringList silent = takes.filter(u"silent"_s);
    if (!silent.isEmpty()) {
        QVERIFY(!levels);
        QVERIFY2(error.contains(silent.first()), qPrintable(error));
        return;
    }
    QVERIFY2(levels, qPrintable(error));
    QCOMPARE(levels->gains.size(), fixtures.size());
    if (lowered)
        QVERIFY2(levels->front < front_loudness - 0.5, qPrintable(QString::number(levels->front)));
    else
        QCOMPARE(levels->front, front_loudness);

    double highest_peak = 0;
    for (std::size_t k = 0; k < fixtures.size(); ++k) {
        Signal set = fixtures[k].sound;
        for (float &x : set)
            x = float(x * levels->gains[k]);
        const double target = levels->front - (fixtures[k].layer == Layer::background ? background_below : 0.0);
        const auto loudness = integrated_loudness(set, rate);
        QVERIFY(loudness);
        QVERIFY2(std::abs(*loudness - target) < 0.01,
                 qPrintable(u"%1 at %2 LUFS, not %3"_s.arg(takes[k]).arg(*loudness).arg(target)));
        highest_peak = std::max(highest_peak, peak_of(set));
    }
    // Under -1 dBFS, and lowered no further than the peakiest take needs.
    const double peak_db = 20 * std::log10(highest_peak);
    QVERIFY2(peak_db <= -1.0, qPrintable(u"peak at %1 dBFS"_s.arg(peak_db)));
    if (lowered)
        QVERIFY2(peak_db >= -1.1, qPrintable(u"peak at %1 dBFS"_s.arg(peak_db)));
}

QTEST_GUILESS_MAIN(TestSoundFiles)
#include "tst_sound_files.moc"
