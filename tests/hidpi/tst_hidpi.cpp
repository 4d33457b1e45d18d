// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/main_window.h"
#include "browser/main_window_controller.h"
#include "browser/program.h"
#include "catalogue/lookup.h"
#include "catalogue/species_media.h"
#include "match/match_window.h"
#include "toolkit/image_box.h"
#include "toolkit/picture_button.h"

#include "catalogue_fixture.h"
#include "picture_checks.h"
#include "program_folder.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace brontolex;
using namespace brontolex::test;

namespace {

constexpr QSize species_size(298, 177);

// The ratio this run was started with; the suite runs once at 2 and once at 1.
qreal screen_ratio()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble();
}

// A program folder whose species pictures have the real size, each with a
// twice-as-large partner unless told otherwise.
struct Started
{
    ProgramFolder folder;
    std::unique_ptr<Program> running;

    explicit Started(bool with_double_size = true)
    {
        folder.write_catalogue(catalogue_bytes());
        for (const SpeciesMedia &row : species_media_table) {
            const QString name = latin1(row.picture);
            folder.write_picture(name, species_size);
            if (with_double_size)
                folder.write_picture(double_size_name(name), species_size * 2);
        }
        running = start_program(folder.path());
    }
    MainWindow *window() const { return running->main_controller().window(); }
    const MainWindowControls &ui() const { return window()->controls(); }
};

} // namespace

class TestHidpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void layout_in_logical_pixels_data();
    void layout_in_logical_pixels();

    void design_pictures_data();
    void design_pictures();
    void background_is_sharp();
    void window_icon();

    void species_picture();
    void species_picture_without_double_size();

    void match_cards();
};

void TestHidpi::initTestCase()
{
    Started program;
    QCOMPARE(program.window()->devicePixelRatioF(), screen_ratio());
}

// The window's controls keep their places in logical pixels at any ratio.
void TestHidpi::layout_in_logical_pixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("left arrow") << u"left"_s << QRect(374, 153, 44, 42);
    QTest::newRow("right arrow") << u"right"_s << QRect(592, 153, 44, 42);
    QTest::newRow("size button") << u"rock_len"_s << QRect(565, 414, 60, 21);
    QTest::newRow("species list") << u"Combo1"_s << QRect(420, 162, 171, 24);
    QTest::newRow("title picture") << u"dinopix"_s << QRect(37, 32, 298, 178);
}

void TestHidpi::layout_in_logical_pixels()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    Started program;
    auto *widget = program.window()->client_area()->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

void TestHidpi::design_pictures_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("size"); // in logical pixels
    QTest::newRow("title") << u"dinopix"_s << QSize(298, 178);
    QTest::newRow("left arrow") << u"left"_s << QSize(42, 43);
    QTest::newRow("right arrow") << u"right"_s << QSize(42, 43);
    QTest::newRow("rock") << u"rock_phon"_s << QSize(58, 21);
}

// Each design picture takes its logical size and, on a finer screen, brings
// the device pixels to fill it.
void TestHidpi::design_pictures()
{
    QFETCH(QString, control);
    QFETCH(QSize, size);
    Started program;
    QWidget *widget = program.window()->client_area()->findChild<QWidget *>(control);
    QPixmap picture;
    if (auto *box = qobject_cast<ImageBox *>(widget))
        picture = box->picture();
    else if (auto *button = qobject_cast<PictureButton *>(widget))
        picture = button->picture();
    QVERIFY2(!picture.isNull(), qPrintable(control));
    QCOMPARE(picture.devicePixelRatio(), screen_ratio());
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    QCOMPARE(picture.size(), size * screen_ratio());
    if (screen_ratio() > 1)
        QVERIFY2(fine_detail(picture.toImage()) > 0.1, "a blown-up 1x picture");
}

// What the window shows of its backdrop: the map's coasts and the wooden
// frames in every device pixel on a finer screen, not in blown-up blocks.
void TestHidpi::background_is_sharp()
{
    Started program;
    QWidget *client = program.window()->client_area();
    client->resize(640, 445);
    const QPixmap shown = client->grab(QRect(372, 6, 262, 142)); // the framed map
    QCOMPARE(shown.devicePixelRatio(), screen_ratio());
    QCOMPARE(shown.size(), QSize(262, 142) * screen_ratio());
    if (screen_ratio() > 1) {
        const double detail = fine_detail(shown.toImage());
        QVERIFY2(detail > 0.1, qPrintable(u"only %1 of the 2 x 2 blocks show detail"_s.arg(detail)));
    }
}

// QIcon finds icon@2x.bmp beside icon.bmp by itself; it never blows a
// picture up, so without the drawing the icon would stay at 32 pixels.
void TestHidpi::window_icon()
{
    Started program;
    const QPixmap icon = program.window()->windowIcon().pixmap(QSize(32, 32), screen_ratio());
    QCOMPARE(icon.size(), QSize(32, 32) * screen_ratio());
}

// A record's species picture is read from its @2x file on a finer screen
// and the box keeps the picture's logical size.
void TestHidpi::species_picture()
{
    Started program;
    program.ui().next_button->click();
    ImageBox *box = program.ui().species_picture;
    QCOMPARE(box->size(), species_size);
    QCOMPARE(box->pos(), QPoint(37, 32));
    QCOMPARE(box->picture().devicePixelRatio(), screen_ratio());
    QCOMPARE(box->picture().size(), species_size * screen_ratio());
}

// Without the @2x files the 1x pictures serve at any ratio, at the same size.
void TestHidpi::species_picture_without_double_size()
{
    Started program(false);
    program.ui().next_button->click();
    ImageBox *box = program.ui().species_picture;
    QCOMPARE(box->size(), species_size);
    QCOMPARE(box->picture().devicePixelRatio(), 1.0);
    QCOMPARE(box->picture().size(), species_size);
}

// The match window's faces and its own back come from its resources: every
// card shows the picture of the screen's ratio at the 1x card's size.
void TestHidpi::match_cards()
{
    Started program;
    program.running->play_match();
    MatchWindow *match = program.running->match_window();
    QVERIFY(match);
    QCOMPARE(match->devicePixelRatioF(), screen_ratio());
    const QList<ImageBox *> cards = match->findChildren<ImageBox *>();
    QVERIFY(!cards.isEmpty());
    const QSize card = cards.first()->picture().deviceIndependentSize().toSize();
    for (const ImageBox *box : cards) {
        const QPixmap picture = box->picture();
        QVERIFY2(!picture.isNull(), qPrintable(box->objectName()));
        QCOMPARE(picture.devicePixelRatio(), screen_ratio());
        QCOMPARE(picture.deviceIndependentSize().toSize(), card);
        QCOMPARE(picture.size(), card * screen_ratio());
    }
}

QTEST_MAIN(TestHidpi)
#include "tst_hidpi.moc"
