// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/lookup.h"
#include "catalogue/species_media.h"

#include "picture_checks.h"
#include "tool_run.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using brontolex::latin1;
using namespace Qt::StringLiterals;

using brontolex::test::change_between_runs;
using brontolex::test::distinct_colours;
using brontolex::test::double_size_fault;
using brontolex::test::double_size_name;
using brontolex::test::file_bytes;
using brontolex::test::program_bmp_fault;

namespace {

// Widest a picture may be; every_picture accepts any smaller width.
constexpr int frame_width = 298;
// Tallest a picture may be; every_picture accepts any smaller height.
constexpr int frame_height = 177;

// Collects each picture file name in species_media_table once, in table order, so species that
// share a picture yield a single name and each file is checked once.
QStringList picture_names()
{
    QStringList names;
    for (const auto &media : brontolex::species_media_table)
        if (!names.contains(latin1(media.picture)))
            names.append(QString(latin1(media.picture)));
    return names;
}

// Runs the generator whose path is built in as MAKE_SPECIES_PICTURES and returns only its exit
// code.
int run_generator(const QStringList &arguments)
{
    return brontolex::test::run_tool(QStringLiteral(MAKE_SPECIES_PICTURES), arguments).exit_code;
}

} // namespace

class TestSpeciesPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void every_picture_data();
    void every_picture();
    void no_two_pictures_alike();
    void same_bytes_every_run();
    void hatchling_beside_its_egg_data();
    void hatchling_beside_its_egg();
    void refuses_bad_output_data();
    void refuses_bad_output();

private:
    // Two folders filled by two separate generator runs, so same_bytes_every_run can compare the
    // output of each run file by file.
    QTemporaryDir first_run;
    QTemporaryDir second_run;
};

// Both generator runs happen once, before any test; every later test only reads what they wrote,
// and a nonzero status here stops the whole suite.
void TestSpeciesPictures::initTestCase()
{
    QVERIFY(first_run.isValid());
    QVERIFY(second_run.isValid());
    QCOMPARE(run_generator({first_run.path()}), 0);
    QCOMPARE(run_generator({second_run.path()}), 0);
}

void TestSpeciesPictures::every_picture_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : picture_names())
        QTest::newRow(qPrintable(name)) << name;
}

void TestSpeciesPictures::every_picture()
{
    QFETCH(QString, name);
    // An empty result is taken as a picture the generator did not write.
    const QByteArray bytes = file_bytes(first_run.filePath(name));
    QVERIFY2(!bytes.isEmpty(), "the generator did not write this picture");

    QImage picture;
    const QString format_fault = program_bmp_fault(bytes, picture);
    QVERIFY2(format_fault.isEmpty(), qPrintable(format_fault));
    QVERIFY(picture.width() <= frame_width);
    QVERIFY(picture.height() <= frame_height);

    // A painted scene has many colours; a blank or placeholder picture has few.
    const qsizetype colours = distinct_colours(picture, 2);
    QVERIFY2(colours > 300, qPrintable(u"only %1 colours"_s.arg(colours)));

    // Beside it the same picture drawn at twice the size for screens with
    // twice the pixels: exactly double, and finer than a blown-up copy.
    const QString fault = double_size_fault(QDir(first_run.path()), name, picture.size());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSpeciesPictures::no_two_pictures_alike()
{
    // Maps each SHA-256 digest to the first picture name that had it, so a repeat fails naming
    // both files.
    QHash<QByteArray, QString> seen;
    for (const QString &name : picture_names()) {
        const QByteArray digest =
            QCryptographicHash::hash(file_bytes(first_run.filePath(name)), QCryptographicHash::Sha256);
        QVERIFY2(!seen.contains(digest), qPrintable(u"%1 is the same picture as %2"_s.arg(name, seen.value(digest))));
        seen.insert(digest, name);
    }
    // One digest per distinct picture name; if the table gains or loses a picture, this count must
    // change with it.
    QCOMPARE(seen.size(), 44);
}

void TestSpeciesPictures::same_bytes_every_run()
{
    const QString change = change_between_runs(QDir(first_run.path()), QDir(second_run.path()), picture_names());
    QVERIFY2(change.isEmpty(), qPrintable(change));
}

void TestSpeciesPictures::hatchling_beside_its_egg_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("egg");
    // The egg column says whether the shell count must reach the threshold.
    QTest::newRow("Mussaurus") << u"muss.bmp"_s << true;
    // Its relatives stand in the same dry scenery without one.
    QTest::newRow("Anchisaurus") << u"anch.bmp"_s << false;
    QTest::newRow("Plateosaurus") << u"plate.bmp"_s << false;
}

// Mussaurus is known from hatchlings: the broken egg it left lies on the
// ground beside it, a pale cream shell among the sand and plants. Counted on
// the strip of ground where the animals stand.
void TestSpeciesPictures::hatchling_beside_its_egg()
{
    QFETCH(QString, name);
    QFETCH(bool, egg);
    QImage picture;
    const QString format_fault = program_bmp_fault(file_bytes(first_run.filePath(name)), picture);
    QVERIFY2(format_fault.isEmpty(), qPrintable(format_fault));
    int shell = 0;
    // Scans the 35 rows from height - 45 up to height - 10; for a 177-row picture that is rows 132
    // to 166.
    for (int y = picture.height() - 45; y < picture.height() - 10; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // A pale cream pixel adds 1: for example (240, 230, 200) counts, since each channel is
            // high enough and 240 - 200 = 40 <= 45, while (240, 230, 180) fails the red-minus-blue
            // limit.
            shell +=
                pixel.red() >= 215 && pixel.green() >= 205 && pixel.blue() >= 175 && pixel.red() - pixel.blue() <= 45;
        }
    }
    // Passes only when at least 60 shell pixels appear exactly for the row whose egg flag is true.
    QVERIFY2((shell >= 60) == egg, qPrintable(u"%1 pixels of shell"_s.arg(shell)));
}

void TestSpeciesPictures::refuses_bad_output_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each row must make the generator exit with a positive status.
    QTest::newRow("no folder") << QStringList{};
    QTest::newRow("two folders") << QStringList{first_run.filePath(u"a"_s), first_run.filePath(u"b"_s)};
    // A folder cannot be made inside an ordinary file.
    QTest::newRow("folder inside a file") << QStringList{first_run.filePath(u"allo.bmp/inside"_s)};
}

void TestSpeciesPictures::refuses_bad_output()
{
    QFETCH(QStringList, arguments);
    QVERIFY(run_generator(arguments) > 0);
}

// Runs without a GUI application object, since the checks only read files and QImage pixels.
QTEST_GUILESS_MAIN(TestSpeciesPictures)
#include "tst_species_pictures.moc"
