#include "catalogue/sound_tables.h"
#include "catalogue/species_media.h"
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

using namespace Qt::StringLiterals;

namespace {

constexpr int rate = 22050;

QString file_name(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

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
        sounds.append({file_name(media.sound), Kind::species, 0.6, 2.6});
    for (const auto ambient : brontolex::ambient_sounds)
        sounds.append({file_name(ambient), Kind::ambient, 1.0, 4.0});
    sounds.append({file_name(brontolex::pair_found_sound), Kind::game, 0.6, 1.5});
    sounds.append({file_name(brontolex::pair_missed_sound), Kind::game, 0.4, 1.2});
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

    // Loud, but clear of the rails: a sample at full scale means clipping.
    int peak = 0;
    double energy = 0;
    for (qsizetype i = 0; i < samples.size() - tail; ++i) {
        const qint16 s = samples[i];
        QVERIFY2(s != 32767 && s != -32767 && s != -32768, qPrintable(u"sample %1 at full scale"_s.arg(i)));
        peak = std::max(peak, std::abs(int(s)));
        energy += double(s) * s;
    }
    QVERIFY2(peak > 0.8 * 32767, qPrintable(u"peak only %1"_s.arg(peak)));
    const double rms = std::sqrt(energy / double(samples.size() - tail)) / 32768;
    QVERIFY2(rms > 0.04, qPrintable(u"RMS only %1 of full scale"_s.arg(rms)));
}

// Each species says its own name: a lookup that fell back to one text, or
// rows "42" and "43" sharing a sound as they share a picture, would repeat a file.
void TestSoundFiles::species_sounds_differ()
{
    QHash<QByteArray, QString> seen;
    for (const auto &media : brontolex::species_media_table) {
        const QString name = file_name(media.sound);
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
        const auto samples = canonical_samples(file_bytes(first_run.filePath(file_name(name))), &problem);
        QVERIFY2(!samples.isEmpty(), qPrintable(problem));
        profiles.append(spectrum_profile(samples));
    }
    for (qsizetype a = 0; a < profiles.size(); ++a) {
        for (qsizetype b = a + 1; b < profiles.size(); ++b) {
            double distance = 0;
            for (std::size_t k = 0; k < 12; ++k)
                distance += std::abs(profiles[a][k] - profiles[b][k]) / 12;
            QVERIFY2(distance > 3, qPrintable(u"%1 and %2 sound alike (%3 dB apart)"_s.arg(
                                       file_name(brontolex::ambient_sounds[a]),
                                       file_name(brontolex::ambient_sounds[b]))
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
    const QByteArray expected = QByteArray::fromHex("52494646"  // RIFF
                                                    "2e000000"  // 36 + 10 bytes of data
                                                    "57415645"  // WAVE
                                                    "666d7420"  // "fmt "
                                                    "10000000"  // 16
                                                    "0100"      // PCM
                                                    "0100"      // mono
                                                    "22560000"  // 22050 Hz
                                                    "44ac0000"  // 44100 bytes a second
                                                    "0200"      // block align
                                                    "1000"      // 16 bits
                                                    "64617461"  // data
                                                    "0a000000"  // 10 bytes
                                                    "0000" "0100" "ffff" "ff7f" "0080");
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
    extra_chunk.insert(36, QByteArray("LIST\x03\x00\x00\x00" "abc\x00", 12));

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

QTEST_GUILESS_MAIN(TestSoundFiles)
#include "tst_sound_files.moc"
