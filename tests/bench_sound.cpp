// How long a click waits for its sound: play_wave through the real audio
// backend, on the species sounds the build makes. A click must not wait more
// than a frame (16 ms). For a median over single calls:
//
//   tst_bench_sound -iterations 1 -median 101

#include "catalogue/lookup.h"
#include "catalogue/species_media.h"
#include "sound/wave_device.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace brontolex;

class BenchSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void play_wave_data();
    void play_wave();

private:
    QString folder_ = QStringLiteral(BRONTOLEX_PROGRAM_DIR);
    QStringList species_sounds_;
};

void BenchSound::initTestCase()
{
    for (const SpeciesMedia &row : species_media_table) {
        const QString name = latin1(row.sound);
        if (!species_sounds_.contains(name))
            species_sounds_ << name;
    }
    if (!QFileInfo::exists(QDir(folder_).filePath(species_sounds_.first())))
        QSKIP("The species sounds are not made yet: build the sound_files target first.");
}

void BenchSound::play_wave_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("first sound of a new device") << u"first"_s;
    QTest::newRow("the same species again") << u"same"_s;
    QTest::newRow("another species each click") << u"another"_s;
}

void BenchSound::play_wave()
{
    QFETCH(QString, kind);

    WaveDevice device(folder_, make_audio_backend(QStringLiteral(BRONTOLEX_PROGRAM_DIR)));
    set_up_wave_device(device);
    qsizetype next = 0;
    if (kind == u"same") {
        brontolex::play_wave(device, species_sounds_.first());
        QTest::qWait(100);
    }

    if (kind == u"first") {
        QBENCHMARK_ONCE {
            brontolex::play_wave(device, species_sounds_.first());
        }
    } else {
        QBENCHMARK {
            brontolex::play_wave(device, kind == u"same" ? species_sounds_.first()
                                                         : species_sounds_[next++ % species_sounds_.size()]);
        }
    }
    // What the clicks started loading reports back before the device goes.
    QTest::qWait(20);
}

QTEST_MAIN(BenchSound)
#include "bench_sound.moc"
