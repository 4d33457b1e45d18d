// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/map_projection.h"
#include "picture_checks.h"
#include "tool_run.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

using brontolex::test::double_size_fault;
using brontolex::test::double_size_name;

namespace {

// The painted areas are textured, so they are checked by the shape of their colour channels in
// looks_like rather than against one exact colour.
enum class Surface { Grass, Wood, LeafyGreen };

brontolex::test::ToolRun run_generator(const QStringList &arguments)
{
    // Every generator run in these tests goes through this call, and each one returns the tool's
    // exit code and error text for the checks to report.
    return brontolex::test::run_tool(QStringLiteral(DESIGN_GENERATOR), arguments, 60'000);
}

// The centre of the fossil marker that the catalogue generator places for a
// site: continents and markers must agree.
QPoint map_pixel(double latitude, double longitude)
{
    // Degrees are scaled to whole microdegrees and rounded to the nearest integer, the same kind
    // of site the catalogue generator places markers for.
    const brontolex::FossilSite site{std::llround(latitude * brontolex::microdegrees_per_degree),
                                     std::llround(longitude * brontolex::microdegrees_per_degree)};
    // marker_position gives the marker's top-left corner, so five is added to each axis to reach
    // its centre; a corner at (400, 60) gives the pixel (405, 65).
    const brontolex::MarkerPosition corner = brontolex::marker_position(site);
    return {corner.x + 5, corner.y + 5};
}

// Each surface is a loose test on the red, green and blue channels. For example, (30, 80, 40) is
// Grass because 80 is more than 15 above both 30 and 40 and above 40. LeafyGreen also caps green
// below 140, so a bright (50, 200, 50) fails it.
bool looks_like(QRgb colour, Surface surface)
{
    const int red = qRed(colour);
    const int green = qGreen(colour);
    const int blue = qBlue(colour);
    switch (surface) {
    case Surface::Grass:
        return green > red + 15 && green > blue + 15 && green > 40;
    case Surface::Wood:
        // Wood needs red above green above blue with a spread of more than 30; (140, 90, 60)
        // passes because 140 > 90 > 60 and 140 - 60 = 80.
        return red > green && green > blue && red - blue > 30;
    case Surface::LeafyGreen:
        return green > red + 20 && green > blue + 20 && green < 140;
    }
    // This is reached only if a value outside the three enumerators is passed.
    return false;
}

} // namespace

// QTest::addColumn<Surface> and QFETCH need Surface registered as a metatype to carry it in data
// rows.
Q_DECLARE_METATYPE(Surface)

class TestDesignPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The generator runs once here into output_, and the picture tests read its files. A failed
    // run stops the test case and prints the tool's error text.
    void initTestCase();

    void picture_formats_data();
    void picture_formats();

    void design_colours_data();
    void design_colours();

    void painted_surfaces_data();
    void painted_surfaces();
    void name_rows_are_textured();

    void map_projection_data();
    void map_projection();

    void double_size_pictures();

    void output_is_reproducible();

    void refuses_bad_arguments_data();
    void refuses_bad_arguments();

private:
    // Loads a generated file from output_ as 32-bit RGB.
    QImage picture(const QString &name) const;

    // The QTemporaryDir is removed, with everything the generator wrote, when the test object is
    // destroyed.
    QTemporaryDir output_;
};

void TestDesignPictures::initTestCase()
{
    QVERIFY(output_.isValid());
    const auto run = run_generator({output_.path()});
    QVERIFY2(run.exit_code == 0, qPrintable(run.errors));
}

QImage TestDesignPictures::picture(const QString &name) const
{
    // Converting to RGB32 makes pixel() return a plain QRgb whatever the stored format, so the
    // colour checks can compare values directly.
    return QImage(output_.filePath(name)).convertToFormat(QImage::Format_RGB32);
}

void TestDesignPictures::picture_formats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // An upper bound on palette entries, not an exact count.
    QTest::addColumn<int>("colours");

    QTest::newRow("background") << u"background.bmp"_s << QSize(640, 445) << 256;
    QTest::newRow("title") << u"title.bmp"_s << QSize(298, 178) << 256;
    QTest::newRow("rock") << u"rock.bmp"_s << QSize(58, 21) << 256;
    QTest::newRow("arrow left") << u"arrow_left.bmp"_s << QSize(42, 43) << 256;
    QTest::newRow("arrow right") << u"arrow_right.bmp"_s << QSize(42, 43) << 256;
    // The icon is held to a 16-entry palette; every other picture may use up to 256.
    QTest::newRow("icon") << u"icon.bmp"_s << QSize(32, 32) << 16;
}

void TestDesignPictures::picture_formats()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, colours);

    QFile file(output_.filePath(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
    // The first 54 bytes cover the 14-byte BMP file header and the 40-byte info header. The bit
    // count is the little-endian 16-bit field at offset 28, so bytes 08 00 give 8.
    const QByteArray header = file.read(54);
    QCOMPARE(header.left(2), QByteArray("BM"));
    // A palette picture: at most 8 bits a pixel, so the window gets indexed colours.
    const int bits_per_pixel = static_cast<uchar>(header.at(28)) | static_cast<uchar>(header.at(29)) << 8;
    QVERIFY2(bits_per_pixel <= 8, qPrintable(QString::number(bits_per_pixel)));

    const QImage image(output_.filePath(name));
    QCOMPARE(image.size(), size);
    // Qt loads a BMP of 8 bits or fewer a pixel as Format_Indexed8, so this repeats the header
    // check through the image loader.
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QVERIFY(image.colorCount() <= colours);
}

void TestDesignPictures::design_colours_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("colour");

    // Each panel is sampled at its top-left corner, its centre and its bottom-right corner, so a
    // panel that is shifted or shrunk loses a corner and fails.
    const QRgb panel = 0xff077f00;
    QTest::newRow("picture panel, top left") << QPoint(37, 32) << panel;
    QTest::newRow("picture panel, centre") << QPoint(185, 120) << panel;
    QTest::newRow("picture panel, bottom right") << QPoint(334, 208) << panel;
    QTest::newRow("description panel, top left") << QPoint(16, 256) << panel;
    QTest::newRow("description panel, centre") << QPoint(190, 340) << panel;
    QTest::newRow("description panel, bottom right") << QPoint(361, 430) << panel;

    QTest::newRow("sea, mid Pacific") << QPoint(405, 72) << QRgb(0xff5757ff);
    QTest::newRow("grid crossing, mid Pacific") << QPoint(398, 79) << QRgb(0xff57ffff);
    QTest::newRow("grid line, South Pacific") << QPoint(398, 90) << QRgb(0xff57ffff);
    QTest::newRow("grid crossing, Indian Ocean") << QPoint(542, 111) << QRgb(0xff57ffff);
    QTest::newRow("grid, map's top-left corner") << QPoint(382, 15) << QRgb(0xff57ffff);
    QTest::newRow("Greenland's ice") << QPoint(470, 30) << QRgb(0xffffffff);

    // The fact rows are sampled along their length, including the row's extreme corners.
    QTest::newRow("first fact row") << QPoint(500, 270) << QRgb(0xff000000);
    QTest::newRow("first fact row, left edge") << QPoint(382, 264) << QRgb(0xff000000);
    QTest::newRow("fourth fact row") << QPoint(600, 360) << QRgb(0xff000000);
    QTest::newRow("last fact row") << QPoint(500, 420) << QRgb(0xff000000);
    QTest::newRow("last fact row, bottom right") << QPoint(626, 435) << QRgb(0xff000000);
}

void TestDesignPictures::design_colours()
{
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, colour);

    const QImage background = picture(u"background.bmp"_s);
    // Comparing QColor values makes a failure print both colours readably.
    QCOMPARE(QColor(background.pixel(pixel)), QColor(colour));
    // The window finds the same exact colours in every device pixel of the
    // twice-as-large drawing.
    const QImage fine = picture(u"background@2x.bmp"_s);
    // Pixel (x, y) of the normal picture covers the 2x2 block starting at (2x, 2y) in the
    // double-size one; for (37, 32) the checked pixels are (74, 64), (75, 64), (74, 65) and (75,
    // 65).
    for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
        QCOMPARE(QColor(fine.pixel(pixel * 2 + corner)), QColor(colour));
}

void TestDesignPictures::painted_surfaces_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<Surface>("surface");

    // The grass points sit in the gaps between panels and along the picture's edges.
    QTest::newRow("grass, top-left corner") << QPoint(2, 2) << Surface::Grass;
    QTest::newRow("grass, between picture and description") << QPoint(300, 241) << Surface::Grass;
    QTest::newRow("grass, between picture and map") << QPoint(368, 100) << Surface::Grass;
    QTest::newRow("grass strip under the map") << QPoint(500, 170) << Surface::Grass;
    QTest::newRow("grass, right edge") << QPoint(638, 300) << Surface::Grass;
    QTest::newRow("grass, bottom edge") << QPoint(200, 441) << Surface::Grass;

    QTest::newRow("picture frame, left") << QPoint(20, 100) << Surface::Wood;
    QTest::newRow("picture frame, top") << QPoint(185, 15) << Surface::Wood;
    QTest::newRow("description frame, left") << QPoint(12, 340) << Surface::Wood;
    QTest::newRow("map frame, top") << QPoint(500, 10) << Surface::Wood;
    QTest::newRow("fact frame, left") << QPoint(378, 320) << Surface::Wood;
    QTest::newRow("bar under the name row") << QPoint(500, 232) << Surface::Wood;
    QTest::newRow("bar between fact rows") << QPoint(500, 349) << Surface::Wood;

    QTest::newRow("name row") << QPoint(500, 216) << Surface::LeafyGreen;
    QTest::newRow("Latin row") << QPoint(450, 246) << Surface::LeafyGreen;
}

void TestDesignPictures::painted_surfaces()
{
    QFETCH(QPoint, pixel);
    QFETCH(Surface, surface);

    const QImage background = picture(u"background.bmp"_s);
    const QRgb colour = background.pixel(pixel);
    // On failure the colour is printed as a #rrggbb name.
    QVERIFY2(looks_like(colour, surface), qPrintable(QColor(colour).name()));
}

void TestDesignPictures::name_rows_are_textured()
{
    // A flat fill here would pass the colour checks above but is not the design.
    const QImage background = picture(u"background.bmp"_s);
    // The distinct colours along one row are collected; a flat fill would leave only one.
    std::set<QRgb> colours;
    // The row at y = 216 is the name row sampled in painted_surfaces. It is walked from x = 382 to
    // 626, which is the width of the fact column.
    for (int x = 382; x <= 626; ++x)
        colours.insert(background.pixel(x, 216));
    QVERIFY(colours.size() > 5);
}

void TestDesignPictures::map_projection_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QRgb>("colour");

    // These are the exact land and sea colours; the sea matches the open-sea colour checked in
    // design_colours.
    const QRgb land = 0xff00ab00;
    const QRgb sea = 0xff5757ff;
    QTest::newRow("central Africa") << 0.0 << 20.0 << land;
    QTest::newRow("Brazil") << -10.0 << -50.0 << land;
    QTest::newRow("central Asia") << 45.0 << 80.0 << land;
    // This one falls on a grid line: land must cover the grid.
    QTest::newRow("Australia") << -25.0 << 133.0 << land;
    QTest::newRow("North America") << 40.0 << -100.0 << land;
    QTest::newRow("mid Pacific") << 0.0 << -150.0 << sea;
    QTest::newRow("South Atlantic") << -20.0 << -15.0 << sea;
    QTest::newRow("Indian Ocean") << -20.0 << 75.0 << sea;
    QTest::newRow("Chukchi Sea") << 75.0 << -170.0 << sea;
    // Russia's coast crosses the date line at this latitude: joined naively, it
    // draws a line right across the map.
    QTest::newRow("Norwegian Sea") << 65.0 << 0.0 << sea;
}

void TestDesignPictures::map_projection()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QRgb, colour);

    const QImage background = picture(u"background.bmp"_s);
    // The point comes from map_pixel, which uses the generator's own marker projection, so the
    // continents are checked against where markers would land.
    QCOMPARE(QColor(background.pixel(map_pixel(latitude, longitude))), QColor(colour));
}

// Every picture the window shows comes in a twice-as-large drawing, a palette
// picture like its partner, with exactly twice the width and height, and
// drawn at that size rather than blown up.
void TestDesignPictures::double_size_pictures()
{
    // entryList returns bare file names, both the normal pictures and their double-size partners.
    const QStringList written = QDir(output_.path()).entryList({u"*.bmp"_s}, QDir::Files);
    int pairs = 0;
    for (const QString &name : written) {
        // Double-size files are checked as partners of their normal picture, not on their own.
        if (name.contains(u'@'))
            continue;
        const QString fine_name = double_size_name(name);
        QVERIFY2(written.contains(fine_name), qPrintable(fine_name + u" is missing"_s));
        // double_size_fault receives the folder, the picture name and its size, and an empty
        // result means the pair passed.
        const QString fault = double_size_fault(QDir(output_.path()), name, QImage(output_.filePath(name)).size());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(QImage(output_.filePath(fine_name)).format(), QImage::Format_Indexed8);
        ++pairs;
    }
    // This stops an empty output folder from passing the loop without checking anything.
    QVERIFY(pairs > 0);
    // No twice-as-large drawing without its picture.
    for (const QString &name : written)
        if (name.contains(u"@2x"_s))
            QVERIFY2(std::any_of(written.begin(), written.end(),
                                 [&](const QString &single) { return double_size_name(single) == name; }),
                     qPrintable(name));
}

// A second run into a fresh folder must write byte-identical files. Only names from the first run
// are listed, so a file the second run did not write fails to open.
void TestDesignPictures::output_is_reproducible()
{
    QTemporaryDir again;
    QVERIFY(again.isValid());
    const auto run = run_generator({again.path()});
    QVERIFY2(run.exit_code == 0, qPrintable(run.errors));
    for (const QString &name : QDir(output_.path()).entryList({u"*.bmp"_s}, QDir::Files)) {
        QFile first(output_.filePath(name));
        QFile second(again.filePath(name));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QVERIFY(second.open(QIODevice::ReadOnly));
        QVERIFY2(first.readAll() == second.readAll(), qPrintable(name));
    }
}

void TestDesignPictures::refuses_bad_arguments_data()
{
    QTest::addColumn<QStringList>("arguments");

    // Each row must make the tool exit with a positive code and print an error.
    QTest::newRow("no folder") << QStringList();
    QTest::newRow("two folders") << QStringList{u"a"_s, u"b"_s};
    // A file where the folder should be: the generator cannot make it.
    QTest::newRow("folder is a file") << QStringList{QStringLiteral(DESIGN_GENERATOR) + u"/out"_s};
}

void TestDesignPictures::refuses_bad_arguments()
{
    QFETCH(QStringList, arguments);

    const auto run = run_generator(arguments);
    // A zero exit fails even when errors were printed, and a positive exit without error text
    // fails too.
    QVERIFY(run.exit_code > 0);
    QVERIFY(!run.errors.isEmpty());
}

// QTEST_GUILESS_MAIN starts a QCoreApplication, and QImage loading and pixel reads need no GUI
// application.
QTEST_GUILESS_MAIN(TestDesignPictures)
#include "tst_design_pictures.moc"
