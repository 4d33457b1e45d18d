// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own handling of sound files, without an audio device: which
// files it takes, how their sound is fitted to the output, and the stream the
// output reads from.

#include "sound/clip_stream.h"
#include "sound/wave_clip.h"

#include "wave_fixture.h"

#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;
using namespace brontolex;
using namespace brontolex::test;

// Checks three parts of the sound code without an audio device: reading RIFF WAVE bytes into a
// clip, converting a clip's samples to another rate and channel count, and the stream that hands
// clips out as 16-bit little-endian bytes. Each `_data` slot builds rows from the fixture's byte
// helpers, and Qt's test runner then calls the slot of the same name once per row. Registering
// `Samples` as a metatype lets it serve as a column type and be compared by `QTEST`.
Q_DECLARE_METATYPE(brontolex::Samples)

class TestWaveClip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_wave_data();
    void read_wave();
    void convert_clip_data();
    void convert_clip();
    void clip_stream_data();
    void clip_stream();
};

void TestWaveClip::read_wave_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<Samples>("samples");

    // Covers small, negative, larger and minimum 16-bit values, so byte order and sign are both
    // exercised.
    const Samples four{1, -2, 300, -32768};
    // A PCM (format code 1), mono, 22050 Hz, 16-bit format chunk that several rows reuse.
    const QByteArray fmt = riff_chunk("fmt ", format_body(1, 1, 22050, 16));
    QTest::newRow("the program's own: mono 22050 Hz") << wave_file(22050, 1, four) << true << 22050 << 1 << four;
    QTest::newRow("stereo 44100 Hz") << wave_file(44100, 2, four) << true << 44100 << 2 << four;
    // Three samples in stereo leave the last one without a partner, so only the first whole frame,
    // {1, 2}, is kept.
    QTest::newRow("stereo with half a frame at the end")
        << wave_file(44100, 2, {1, 2, 3}) << true << 44100 << 2 << Samples{1, 2};
    // The header claims 3 data bytes: one 2-byte sample plus the trailing "x". Only the whole
    // sample, 7, is kept.
    QTest::newRow("an odd byte at the end")
        << riff_wave(fmt + "data" + le32(3) + pcm_bytes({7}) + "x") << true << 22050 << 1 << Samples{7};
    // The reader must skip unknown chunks on either side of the format chunk, including the 3-byte
    // LIST chunk.
    QTest::newRow("other chunks first, odd ones padded") << riff_wave(
        riff_chunk("LIST", "abc") + fmt + riff_chunk("fact", "12345678") + riff_chunk("data", pcm_bytes(four)))
                                                         << true << 22050 << 1 << four;
    // The format body is two bytes longer than usual, so the reader must step by the chunk's
    // stated size.
    QTest::newRow("a longer format chunk")
        << riff_wave(riff_chunk("fmt ", format_body(1, 1, 8000, 16) + le16(0)) + riff_chunk("data", pcm_bytes(four)))
        << true << 8000 << 1 << four;
    // A declared size of 1000 bytes over only 8 real bytes still yields the four samples present.
    QTest::newRow("data claiming more than the file holds")
        << riff_wave(fmt + "data" + le32(1000) + pcm_bytes(four)) << true << 22050 << 1 << four;

    // Refused rows put zeros and no samples in the other columns; those columns are only checked
    // when a clip is read.
    const auto refused = [](const char *name, const QByteArray &bytes) {
        QTest::newRow(name) << bytes << false << 0 << 0 << Samples{};
    };
    refused("no bytes", QByteArray());
    refused("text", "0123456789abcdef0123456789abcdef0123456789abcdef");
    refused("RIFF but not WAVE", "RIFF" + le32(4) + "AVI ");
    // Thirty bytes end inside the header, before any sample data.
    refused("header cut short", wave_file(22050, 1, four).left(30));
    // Format code 1 with 16 bits per sample is the only format these rows accept; 8-bit, float
    // (code 3) and code 2 are all refused.
    refused("8-bit samples", riff_wave(riff_chunk("fmt ", format_body(1, 1, 22050, 8)) + riff_chunk("data", "abcd")));
    refused("32-bit float samples",
            riff_wave(riff_chunk("fmt ", format_body(3, 1, 22050, 32)) + riff_chunk("data", pcm_bytes(four))));
    refused("compressed (ADPCM)",
            riff_wave(riff_chunk("fmt ", format_body(2, 1, 22050, 16)) + riff_chunk("data", pcm_bytes(four))));
    refused("three channels", wave_file(22050, 3, {1, 2, 3}));
    refused("no channels", wave_file(22050, 0, four));
    refused("a rate of 0", wave_file(0, 1, four));
    refused("a rate past 192 kHz", wave_file(384000, 1, four));
    // Order matters: a data chunk that comes before any format chunk is refused.
    refused("data before its format", riff_wave(riff_chunk("data", pcm_bytes(four)) + fmt));
    refused("no data chunk", riff_wave(fmt));
    refused("an empty data chunk", riff_wave(fmt + riff_chunk("data", {})));
    refused("a format chunk too short",
            riff_wave(riff_chunk("fmt ", format_body(1, 1, 22050, 16).left(12)) + riff_chunk("data", pcm_bytes(four))));
}

void TestWaveClip::read_wave()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);

    const std::optional<WaveClip> clip = brontolex::read_wave(bytes);
    // Presence is checked first, so a refused file never reaches the field checks.
    QCOMPARE(clip.has_value(), read);
    if (clip) {
        QTEST(clip->layout.rate, "rate");
        QTEST(clip->layout.channels, "channels");
        QTEST(clip->samples, "samples");
    }
}

void TestWaveClip::convert_clip_data()
{
    QTest::addColumn<int>("from_rate");
    QTest::addColumn<int>("from_channels");
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<int>("to_rate");
    QTest::addColumn<int>("to_channels");
    QTest::addColumn<Samples>("expected");

    QTest::newRow("same layout: unchanged") << 22050 << 1 << Samples{5, -7, 9} << 22050 << 1 << Samples{5, -7, 9};
    QTest::newRow("mono on both sides of stereo")
        << 48000 << 1 << Samples{5, -7} << 48000 << 2 << Samples{5, 5, -7, -7};
    // Each output sample is the mean of a pair: (10 + 20) / 2 = 15 and (-5 + -6) / 2 = -5.5
    // becomes -6. Two samples of 32767 must give 32767 back without overflow.
    QTest::newRow("stereo to mono: the mean, rounded")
        << 48000 << 2 << Samples{10, 20, -5, -6, 32767, 32767} << 48000 << 1 << Samples{15, -6, 32767};
    QTest::newRow("stereo to mono at full scale")
        << 48000 << 2 << Samples{-32768, -32768} << 48000 << 1 << Samples{-32768};
    QTest::newRow("stereo stays stereo") << 48000 << 2 << Samples{1, 2, 3, 4} << 48000 << 2 << Samples{1, 2, 3, 4};
    // Twice the rate: every other frame lies half-way between two.
    QTest::newRow("22050 to 44100 Hz") << 22050 << 1 << Samples{0, 100, -100} << 44100 << 1
                                       << Samples{0, 50, 100, 0, -100, -100};
    // Doubling the rate interpolates 0, 50, 100, then holds the last frame; each result is copied
    // to both channels.
    QTest::newRow("24000 to 48000 Hz, mono to stereo")
        << 24000 << 1 << Samples{0, 100} << 48000 << 2 << Samples{0, 0, 50, 50, 100, 100, 100, 100};
    // Half the rate: every other frame.
    QTest::newRow("48000 to 24000 Hz") << 48000 << 1 << Samples{1, 2, 3, 4, 5, 6} << 24000 << 1 << Samples{1, 3, 5};
    // 22050 to 48000: frame j lies at j * 0.459375 input frames.
    QTest::newRow("22050 to 48000 Hz") << 22050 << 1 << Samples{0, 1000, 2000} << 48000 << 1
                                       << Samples{0, 459, 919, 1378, 1838, 2000, 2000};
    // One input frame gives two output frames (48000 / 22050 ≈ 2.18).
    QTest::newRow("one frame stays one frame") << 22050 << 1 << Samples{42} << 48000 << 1 << Samples{42, 42};
    QTest::newRow("no frames") << 22050 << 1 << Samples{} << 48000 << 1 << Samples{};
}

void TestWaveClip::convert_clip()
{
    QFETCH(int, from_rate);
    QFETCH(int, from_channels);
    QFETCH(Samples, samples);
    QFETCH(int, to_rate);
    QFETCH(int, to_channels);

    // The clip is built from a {rate, channels} layout plus its samples.
    const WaveClip clip{{from_rate, from_channels}, samples};
    QTEST(brontolex::convert_clip(clip, {to_rate, to_channels}), "expected");
}

void TestWaveClip::clip_stream_data()
{
    QTest::addColumn<int>("channels");
    // Each step: "a" or "b" starts that clip, "-" silences, a number reads
    // that many bytes and expects what follows it.
    QTest::addColumn<QStringList>("steps");
    // One expected sample list for each numeric step, in order.
    QTest::addColumn<QList<Samples>>("reads");

    // Clip a is 1 2 3 4 5, clip b is 7 8 9 (samples).
    QTest::newRow("silence before any sound") << 1 << QStringList{u"6"_s} << QList<Samples>{{0, 0, 0}};
    // Six bytes are three mono samples; once the clip runs out, the rest of the read is zeros.
    QTest::newRow("a clip, then silence")
        << 1 << QStringList{u"a"_s, u"6"_s, u"6"_s, u"6"_s} << QList<Samples>{{1, 2, 3}, {4, 5, 0}, {0, 0, 0}};
    // Starting b drops the rest of a, so 3, 4 and 5 are never read.
    QTest::newRow("a new clip cuts in at the next read")
        << 1 << QStringList{u"a"_s, u"4"_s, u"b"_s, u"8"_s} << QList<Samples>{{1, 2}, {7, 8, 9, 0}};
    QTest::newRow("the same clip again starts again")
        << 1 << QStringList{u"a"_s, u"6"_s, u"a"_s, u"4"_s} << QList<Samples>{{1, 2, 3}, {1, 2}};
    QTest::newRow("silence cuts a clip off")
        << 1 << QStringList{u"a"_s, u"2"_s, u"-"_s, u"4"_s, u"b"_s, u"2"_s} << QList<Samples>{{1}, {0, 0}, {7}};
    QTest::newRow("a clip that ended plays again")
        << 1 << QStringList{u"b"_s, u"8"_s, u"b"_s, u"2"_s} << QList<Samples>{{7, 8, 9, 0}, {7}};
    // Stereo frames are four bytes: reads are cut to whole frames.
    QTest::newRow("whole frames only") << 2 << QStringList{u"a"_s, u"7"_s, u"3"_s, u"4"_s}
                                       << QList<Samples>{{1, 2}, {}, {3, 4}};
    QTest::newRow("an odd byte count in mono")
        << 1 << QStringList{u"b"_s, u"3"_s, u"5"_s} << QList<Samples>{{7}, {8, 9}};
}

void TestWaveClip::clip_stream()
{
    QFETCH(int, channels);
    QFETCH(QStringList, steps);
    QFETCH(QList<Samples>, reads);

    // Both clips are shared pointers, so starting a again hands the stream the same object.
    const auto a = std::make_shared<const Samples>(Samples{1, 2, 3, 4, 5});
    const auto b = std::make_shared<const Samples>(Samples{7, 8, 9});
    ClipStream stream(channels);
    // The stream must be open from construction on, before any read.
    QVERIFY(stream.isOpen());
    QList<Samples> got;
    for (const QString &step : steps) {
        if (step == u"a") {
            stream.start_clip(a);
        } else if (step == u"b") {
            stream.start_clip(b);
        } else if (step == u"-") {
            stream.silence();
        } else {
            // The buffer is as long as the requested byte count; only the first `size` bytes are
            // decoded.
            QByteArray bytes(step.toInt(), 'x');
            const qint64 size = stream.read(bytes.data(), bytes.size());
            // Every read must return whole frames of 2 bytes per channel.
            QCOMPARE(size % (2 * channels), 0);
            bytes.truncate(size);
            Samples samples(std::size_t(size / 2));
            // Decodes the returned bytes as little-endian signed 16-bit samples.
            qFromLittleEndian<qint16>(bytes.constData(), size / 2, samples.data());
            got << samples;
        }
    }
    QCOMPARE(got, reads);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestWaveClip)
#include "tst_wave_clip.moc"
