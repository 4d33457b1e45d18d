// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/main_window.h"
#include "toolkit/caption_label.h"
#include "toolkit/control_table.h"
#include "toolkit/design_font.h"
#include "toolkit/image_box.h"
#include "toolkit/line_shape.h"
#include "toolkit/picture_button.h"
#include "toolkit/picture_file.h"
#include "toolkit/program_style.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace brontolex;

namespace {

// A small window's controls, made from the table below.
struct FixtureControls
{
    QPushButton *ok = nullptr;
    QLabel *note = nullptr;
    QPlainTextEdit *text = nullptr;
    ImageBox *picture = nullptr;
    QComboBox *list = nullptr;
};

using F = FixtureControls;

// Stacking from the top down, with the input layer above the picture one
// whatever the order of the rows; Tab order by number, not by row; panel
// order by number too.
constexpr auto fixture_rows = std::to_array<ControlRow<F>>({
    {u"note", ControlKind::label, {0, 0, 50, 20}, Layer::picture, 0, 2, &F::note, {.caption = u"a note", .points = 9}},
    {u"ok", ControlKind::push_button, {0, 0, 50, 20}, Layer::input, 3, 0, &F::ok, {.caption = u"OK", .points = 9}},
    {u"plain",
     ControlKind::label,
     {0, 0, 50, 20},
     Layer::picture,
     0,
     0,
     {},
     {.caption = u"fills nothing", .points = 9}},
    {u"text", ControlKind::text_box, {0, 0, 50, 20}, Layer::input, 1, 3, &F::text, {.caption = u"words", .points = 9}},
    {u"picture", ControlKind::image_box, {0, 0, 50, 20}, Layer::picture, 0, 1, &F::picture, {.bordered = true}},
    {u"list", ControlKind::list, {10, 5, 60, 24}, Layer::input, 2, 0, &F::list, {.caption = u"choose", .points = 9}},
});

} // namespace

class TestToolkit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wrapped_caption_data();
    void wrapped_caption();
    void welcome_text_lines();
    void whole_pixel_points_data();
    void whole_pixel_points();
    void image_box_takes_the_picture_size_data();
    void image_box_takes_the_picture_size();
    void picture_button_clicks();
    void picture_button_keys_data();
    void picture_button_keys();
    void picture_button_focus_frame_data();
    void picture_button_focus_frame();
    void image_box_focus_frame();
    void line_covers_its_bounding_box();
    void plain_bmp_decodes_as_qt_data();
    void plain_bmp_decodes_as_qt();
    void other_bmps_are_left_to_qt_data();
    void other_bmps_are_left_to_qt();
    void program_pictures_decode_as_qt();
    void picture_files_show_as_qt_or_are_reported_data();
    void picture_files_show_as_qt_or_are_reported();
    void overflow_arrows_are_the_base_styles_data();
    void overflow_arrows_are_the_base_styles();
    void control_table_makes_its_rows();
};

void TestToolkit::wrapped_caption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("laid_out");

    QTest::newRow("plain text") << u"It ate plants."_s << u"It ate plants."_s;
    QTest::newRow("two spaces after a sentence stay")
        << u"It ate plants.  It was big."_s << u"It ate plants.  It was big."_s;
    QTest::newRow("four spaces stay") << u"a    b"_s << u"a    b"_s;
    QTest::newRow("five spaces end the line") << u"a     b"_s << u"a\nb"_s;
    QTest::newRow("a long run ends one line only") << u"a"_s + QString(83, u' ') + u"b"_s << u"a\nb"_s;
    QTest::newRow("leading spaces indent") << u"      a"_s << u"      a"_s;
    QTest::newRow("trailing padding stays") << u"a"_s + QString(20, u' ') << u"a"_s + QString(20, u' ');
    QTest::newRow("markup is text") << u"<b>big</b>"_s << u"<b>big</b>"_s;
}

void TestToolkit::wrapped_caption()
{
    QFETCH(QString, caption);
    QFETCH(QString, laid_out);
    QCOMPARE(CaptionLabel::wrapped_caption(caption), laid_out);
}

void TestToolkit::welcome_text_lines()
{
    const QString text = welcome_text();
    QCOMPARE(text.size(), 347);
    const QStringList lines = CaptionLabel::wrapped_caption(text).split(u'\n');
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QString(9, u' ') + u"Welcome to Brontolex."_s);
    QCOMPARE(lines[1], u"Use the big left and right arrows to search"_s);
    QCOMPARE(lines[2], u"back and forth for the Dinosaur you  want"_s);
    QCOMPARE(lines[3], u"or click on the arrow between them to find"_s);
    QCOMPARE(lines[4], u"a specific Dinosaur. Be sure to explore and"_s);
    QCOMPARE(lines[5], u"click on all buttons, for more information. "_s);
}

void TestToolkit::whole_pixel_points_data()
{
    QTest::addColumn<double>("design");
    QTest::addColumn<double>("shown");

    // A pixel is 0.75 pt at 96 dots per inch.
    QTest::newRow("8.25 pt is 11 px") << 8.25 << 8.25;
    QTest::newRow("8.26 pt rounds down to 11 px") << 8.26 << 8.25;
    QTest::newRow("9 pt is 12 px") << 9.0 << 9.0;
    QTest::newRow("9.01 pt rounds down to 12 px") << 9.01 << 9.0;
    QTest::newRow("9.4 pt rounds up to 13 px") << 9.4 << 9.75;
    QTest::newRow("9.75 pt is 13 px") << 9.75 << 9.75;
    QTest::newRow("12 pt is 16 px") << 12.0 << 12.0;
    QTest::newRow("14.25 pt is 19 px") << 14.25 << 14.25;
}

void TestToolkit::whole_pixel_points()
{
    QFETCH(double, design);
    QFETCH(double, shown);
    QCOMPARE(brontolex::whole_pixel_points(design), shown);
    QCOMPARE(design_font(design, true), design_font(shown, true));
}

void TestToolkit::image_box_takes_the_picture_size_data()
{
    QTest::addColumn<bool>("bordered");
    QTest::addColumn<QSize>("box");

    QTest::newRow("no border") << false << QSize(120, 80);
    QTest::newRow("single-line border") << true << QSize(122, 82);
}

void TestToolkit::image_box_takes_the_picture_size()
{
    QFETCH(bool, bordered);
    QFETCH(QSize, box);

    ImageBox image;
    image.setGeometry(10, 20, 300, 300);
    image.set_bordered(bordered);
    QPixmap picture(120, 80);
    picture.fill(Qt::red);
    image.set_picture(picture);
    QCOMPARE(image.geometry(), QRect(QPoint(10, 20), box));
    // A box without a picture keeps its design size.
    ImageBox empty;
    empty.setGeometry(0, 0, 37, 46);
    empty.set_picture(QPixmap());
    QCOMPARE(empty.size(), QSize(37, 46));
}

void TestToolkit::picture_button_clicks()
{
    PictureButton button;
    button.setGeometry(0, 0, 60, 21);
    button.setText(u"Size"_s);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &PictureButton::clicked);

    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    QCOMPARE(clicked.count(), 2);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
}

void TestToolkit::picture_button_keys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("auto_repeat");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Space") << Qt::Key_Space << false << 1;
    QTest::newRow("Return") << Qt::Key_Return << false << 1;
    QTest::newRow("keypad Enter") << Qt::Key_Enter << false << 1;
    QTest::newRow("Return held down") << Qt::Key_Return << true << 0;
    QTest::newRow("Enter held down") << Qt::Key_Enter << true << 0;
    QTest::newRow("Escape") << Qt::Key_Escape << false << 0;
    QTest::newRow("a letter") << Qt::Key_A << false << 0;
}

void TestToolkit::picture_button_keys()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, auto_repeat);
    QFETCH(int, clicks);

    QWidget window;
    window.resize(200, 60);
    auto *button = new PictureButton(&window);
    button->setGeometry(10, 10, 44, 42);
    auto *other = new PictureButton(&window);
    other->setGeometry(60, 10, 44, 42);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setFocus();
    QSignalSpy clicked(button, &PictureButton::clicked);
    QSignalSpy other_clicked(other, &PictureButton::clicked);

    if (auto_repeat) {
        // The repeats that follow the first press of a key held down.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(button, &repeat);
    } else {
        QTest::keyClick(button, key);
    }
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(other_clicked.count(), 0);
    QVERIFY(!button->isDown());
}

void TestToolkit::picture_button_focus_frame_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("picture");

    // The shapes of the arrows and the rocks, in colours like theirs.
    QTest::newRow("brown arrow") << QSize(44, 42) << QColor(0x8B, 0x4A, 0x1E);
    QTest::newRow("grey rock") << QSize(60, 21) << QColor(0x90, 0x90, 0x90);
    QTest::newRow("rock one pixel taller") << QSize(60, 22) << QColor(0x90, 0x90, 0x90);
}

void TestToolkit::picture_button_focus_frame()
{
    QFETCH(QSize, size);
    QFETCH(QColor, picture);

    QWidget window;
    window.resize(200, 60);
    auto *button = new PictureButton(&window);
    button->setGeometry(QRect(QPoint(10, 10), size));
    QPixmap face(size - QSize(4, 4));
    face.fill(picture);
    button->set_picture(face);
    auto *other = new PictureButton(&window);
    other->setGeometry(QRect(QPoint(100, 10), size));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus(Qt::OtherFocusReason);
    const QImage plain = button->grab().toImage();
    // Given the focus by the program, not by a Tab: the frame shows all the
    // same.
    button->setFocus(Qt::OtherFocusReason);
    QVERIFY(button->hasFocus());
    const QImage lit = button->grab().toImage();

    const QColor yellow(0xFF, 0xFF, 0x00);
    const int w = size.width();
    const int h = size.height();
    // Two pixels thick on every side, just inside the bevel.
    for (const QPoint at : {QPoint(3, h / 2), QPoint(4, h / 2), QPoint(w - 4, h / 2), QPoint(w - 5, h / 2),
                            QPoint(w / 2, 3), QPoint(w / 2, 4), QPoint(w / 2, h - 4), QPoint(w / 2, h - 5)}) {
        QCOMPARE(lit.pixelColor(at), yellow);
        QCOMPARE(plain.pixelColor(at), picture);
    }
    // The bevel and the middle of the picture are as they were.
    for (const QPoint at : {QPoint(0, h / 2), QPoint(1, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, h - 2),
                            QPoint(w / 2, h / 2), QPoint(6, h / 2)})
        QCOMPARE(lit.pixelColor(at), plain.pixelColor(at));
}

void TestToolkit::image_box_focus_frame()
{
    QWidget window;
    window.resize(200, 100);
    auto *box = new ImageBox(&window);
    box->setGeometry(10, 10, 80, 60);
    box->set_bordered(true);
    box->set_stretched(true);
    QPixmap picture(80, 60);
    picture.fill(Qt::blue);
    box->set_picture(picture);
    box->setFocusPolicy(Qt::TabFocus);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QVERIFY(box->hasFocus());

    // Without the option a focused box looks as it always did.
    const QColor yellow(0xFF, 0xFF, 0x00);
    QCOMPARE(box->grab().toImage().pixelColor(2, 30), QColor(Qt::blue));
    box->set_focus_frame(true);
    QImage lit = box->grab().toImage();
    QCOMPARE(lit.pixelColor(2, 30), yellow);
    QCOMPARE(lit.pixelColor(0, 30), QColor(Qt::black));
    QCOMPARE(lit.pixelColor(40, 30), QColor(Qt::blue));
    box->clearFocus();
    QCOMPARE(box->grab().toImage().pixelColor(2, 30), QColor(Qt::blue));
}

void TestToolkit::line_covers_its_bounding_box()
{
    LineShape line;
    line.set_line(QLine(500, 10, 410, 60));
    QCOMPARE(line.geometry(), QRect(QPoint(410, 10), QPoint(500, 60)));
    line.set_end(QPoint(563, 47));
    QCOMPARE(line.line(), QLine(500, 10, 563, 47));
    QCOMPARE(line.geometry(), QRect(QPoint(500, 10), QPoint(563, 47)));
    QVERIFY(line.testAttribute(Qt::WA_TransparentForMouseEvents));
}

namespace {

void put16(QByteArray &b, qsizetype at, quint32 v)
{
    b[at] = char(v & 0xff);
    b[at + 1] = char(v >> 8 & 0xff);
}

void put32(QByteArray &b, qsizetype at, quint32 v)
{
    put16(b, at, v & 0xffff);
    put16(b, at + 2, v >> 16);
}

// A BMP written by hand, so every corner of the format can be set: pixel
// (x, y) gets a value that changes with both, and 8- and 4-bit pictures
// use every index up to 2^bits - 1, whatever the palette holds.
struct BmpFixture
{
    int bits = 8;
    int width = 5;
    int height = 3;
    bool top_down = false;
    int colours = 0; // 0: the whole palette, stated as 0 as the format allows
    quint32 compression = 0;
    quint32 info_size = 40;
    int cut = 0; // bytes missing at the end

    QByteArray bytes() const
    {
        const int entries = bits <= 8 ? (colours == 0 ? 1 << bits : colours) : 0;
        const qsizetype stride = (qsizetype(width) * bits + 31) / 32 * 4;
        const qsizetype offset = 14 + info_size + entries * 4;
        QByteArray b(offset + stride * height, '\0');
        b[0] = 'B';
        b[1] = 'M';
        put32(b, 2, quint32(b.size()));
        put32(b, 10, quint32(offset));
        put32(b, 14, info_size);
        put32(b, 18, quint32(width));
        put32(b, 22, quint32(top_down ? -height : height));
        put16(b, 26, 1);
        put16(b, 28, quint32(bits));
        put32(b, 30, compression);
        put32(b, 46, quint32(colours));
        for (int i = 0; i < entries; ++i) {
            b[14 + info_size + i * 4] = char(40 + i * 7);      // blue
            b[14 + info_size + i * 4 + 1] = char(200 - i * 3); // green
            b[14 + info_size + i * 4 + 2] = char(i * 13);      // red
            b[14 + info_size + i * 4 + 3] = char(0x5a);        // unused
        }
        const int values = bits <= 8 ? 1 << bits : 256;
        for (int y = 0; y < height; ++y) {
            const qsizetype row = offset + stride * y;
            for (int x = 0; x < width; ++x) {
                const int v = (x * 5 + y * 3) % values;
                if (bits == 24) {
                    b[row + 3 * x] = char(v);
                    b[row + 3 * x + 1] = char(255 - v);
                    b[row + 3 * x + 2] = char(x * 17 + y);
                } else if (bits == 8) {
                    b[row + x] = char(v);
                } else if (bits == 4) {
                    b[row + x / 2] = char(b[row + x / 2] | (x % 2 == 0 ? v << 4 : v));
                }
            }
        }
        b.chop(cut);
        return b;
    }
};

QByteArray with16(QByteArray bmp, qsizetype at, quint16 value)
{
    put16(bmp, at, value);
    return bmp;
}

QByteArray with32(QByteArray bmp, qsizetype at, quint32 value)
{
    put32(bmp, at, value);
    return bmp;
}

QByteArray cut(QByteArray bmp, qsizetype bytes)
{
    bmp.chop(bytes);
    return bmp;
}

} // namespace

Q_DECLARE_METATYPE(BmpFixture)

void TestToolkit::plain_bmp_decodes_as_qt_data()
{
    QTest::addColumn<BmpFixture>("fixture");

    QTest::newRow("8-bit, rows padded") << BmpFixture{};
    QTest::newRow("8-bit, one pixel") << BmpFixture{8, 1, 1};
    QTest::newRow("8-bit, rows fill their words") << BmpFixture{8, 8, 2};
    QTest::newRow("8-bit, top down") << BmpFixture{8, 5, 3, true};
    QTest::newRow("8-bit, palette shorter than the indexes") << BmpFixture{8, 7, 4, false, 9};
    QTest::newRow("4-bit, odd width") << BmpFixture{4, 5, 3};
    QTest::newRow("4-bit, one pixel") << BmpFixture{4, 1, 2};
    QTest::newRow("4-bit, top down") << BmpFixture{4, 9, 3, true};
    QTest::newRow("4-bit, palette shorter than the indexes") << BmpFixture{4, 6, 2, false, 5};
    QTest::newRow("24-bit, rows padded") << BmpFixture{24, 5, 3};
    QTest::newRow("24-bit, one pixel") << BmpFixture{24, 1, 1};
    QTest::newRow("24-bit, top down") << BmpFixture{24, 3, 4, true};
    QTest::newRow("larger information header") << BmpFixture{8, 5, 3, false, 0, 0, 108};
}

// The program's own reading of a BMP gives exactly the pixels Qt's reader gives.
void TestToolkit::plain_bmp_decodes_as_qt()
{
    QFETCH(BmpFixture, fixture);
    const QByteArray bytes = fixture.bytes();
    const QImage ours = decode_plain_bmp(bytes);
    QVERIFY(!ours.isNull());
    const QImage qt = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!qt.isNull());
    QCOMPARE(ours.format(), QImage::Format_RGB32);
    QCOMPARE(ours, qt);
}

void TestToolkit::other_bmps_are_left_to_qt_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("run-length coded") << BmpFixture{8, 5, 3, false, 0, 1}.bytes();
    QTest::newRow("32-bit") << BmpFixture{32, 5, 3}.bytes();
    QTest::newRow("1-bit") << BmpFixture{1, 5, 3}.bytes();
    QTest::newRow("16-bit") << BmpFixture{16, 5, 3}.bytes();
    QTest::newRow("old 12-byte header") << BmpFixture{8, 5, 3, false, 0, 0, 12}.bytes();
    QTest::newRow("palette larger than 8 bits allow") << BmpFixture{8, 5, 3, false, 300}.bytes();
    QTest::newRow("palette larger than 4 bits allow") << BmpFixture{4, 5, 3, false, 17}.bytes();
    QTest::newRow("last row cut short") << BmpFixture{8, 5, 3, false, 0, 0, 40, 1}.bytes();
    QTest::newRow("24-bit, last row cut short") << BmpFixture{24, 5, 3, false, 0, 0, 40, 2}.bytes();
    QByteArray wide = BmpFixture{}.bytes();
    put32(wide, 18, 30000);
    QTest::newRow("30000 pixels wide") << wide;
    QByteArray negative = BmpFixture{}.bytes();
    put32(negative, 18, quint32(-5));
    QTest::newRow("negative width") << negative;
    QByteArray no_width = BmpFixture{}.bytes();
    put32(no_width, 18, 0);
    QTest::newRow("no columns") << no_width;
    QByteArray no_height = BmpFixture{}.bytes();
    put32(no_height, 22, 0);
    QTest::newRow("no rows") << no_height;
    QByteArray early = BmpFixture{}.bytes();
    put32(early, 10, 20);
    QTest::newRow("pixels start inside the header") << early;
    QTest::newRow("24-bit, pixels start inside a 108-byte header")
        << with32(BmpFixture{24, 1, 1, false, 0, 0, 108}.bytes(), 10, 54);
    QTest::newRow("no planes") << with16(BmpFixture{24, 1, 1}.bytes(), 26, 0);
    QTest::newRow("56-byte header") << BmpFixture{24, 1, 1, false, 0, 0, 56}.bytes();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("BM is not a picture");
}

void TestToolkit::other_bmps_are_left_to_qt()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(decode_plain_bmp(bytes).isNull());
}

// Every picture the build makes, in the program folder and compiled in, reads
// as Qt reads it, and none of them needs Qt's reader.
void TestToolkit::program_pictures_decode_as_qt()
{
    QStringList paths;
    for (QDirIterator it(QStringLiteral(BRONTOLEX_PROGRAM_DIR), {u"*.bmp"_s}, QDir::Files); it.hasNext();)
        paths << it.next();
    for (const QString &folder : {u":/design"_s, u":/match"_s}) {
        for (QDirIterator it(folder, QDir::Files); it.hasNext();)
            paths << it.next();
    }
    QVERIFY(paths.size() > 100);
    for (const QString &path : std::as_const(paths)) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        const QImage ours = decode_plain_bmp(bytes);
        QVERIFY2(!ours.isNull(), qPrintable(path));
        QVERIFY2(ours == QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32), qPrintable(path));
    }
    // And the compiled-in pictures as the windows get them.
    QCOMPARE(read_resource_picture(u":/design/icon.bmp"_s, 1).toImage(),
             QImage(u":/design/icon.bmp"_s).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(read_resource_picture(u":/design/icon.bmp"_s, 2).devicePixelRatio(), 2.0);
}

namespace {

// The same picture with other pixel counts in its header; the file stays as long.
QByteArray claiming(QByteArray bmp, qint32 width, qint32 height)
{
    put32(bmp, 18, quint32(width));
    put32(bmp, 22, quint32(height));
    return bmp;
}

// An 8-bit picture with the old 12-byte header, whose sizes are 16 bits and
// whose palette entries are 3 bytes, the pixels right after them.
QByteArray with_old_header(qint16 width, qint16 height)
{
    const qsizetype stride = (qAbs(width) + 3) / 4 * 4;
    const qsizetype offset = 14 + 12 + 256 * 3;
    QByteArray bmp(offset + stride * qAbs(height), '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(bmp, 2, quint32(bmp.size()));
    put32(bmp, 10, quint32(offset));
    put32(bmp, 14, 12);
    put16(bmp, 18, quint16(width));
    put16(bmp, 20, quint16(height));
    put16(bmp, 22, 1);
    put16(bmp, 24, 8);
    for (int i = 0; i < 256; ++i) {
        bmp[26 + 3 * i] = char(i);
        bmp[26 + 3 * i + 1] = char(255 - i);
        bmp[26 + 3 * i + 2] = char(i * 7);
    }
    for (qsizetype i = offset; i < bmp.size(); ++i)
        bmp[i] = char(i * 13);
    return bmp;
}

// A 16-bit picture coded in bit fields (5, 6 and 5 bits), with the three
// masks after its 40-byte header and the file header still placing the
// pixels where the masks now are.
QByteArray with_masks_over_the_pixels(const BmpFixture &fixture)
{
    QByteArray bmp = fixture.bytes();
    QByteArray masks(12, '\0');
    put32(masks, 0, 0xf800);
    put32(masks, 4, 0x07e0);
    put32(masks, 8, 0x001f);
    bmp.insert(14 + 40, masks);
    put32(bmp, 2, quint32(bmp.size()));
    return bmp;
}

} // namespace

void TestToolkit::picture_files_show_as_qt_or_are_reported_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("report"); // empty: the picture is shown

    const QString damaged = u"The species picture anch.bmp is damaged "_s;
    const QString no_picture = u"The species picture anch.bmp is not a picture the program can show."_s;
    QTest::newRow("8-bit, 1 x 1") << BmpFixture{8, 1, 1}.bytes() << QString();
    QTest::newRow("4-bit, odd width") << BmpFixture{4, 5, 3}.bytes() << QString();
    QTest::newRow("24-bit, top down") << BmpFixture{24, 3, 4, true}.bytes() << QString();
    QTest::newRow("24-bit, 4096 x 1") << BmpFixture{24, 4096, 1}.bytes() << QString();
    QTest::newRow("8-bit, 1 x 4096, top down") << BmpFixture{8, 1, 4096, true}.bytes() << QString();
    QTest::newRow("1-bit, left to Qt") << BmpFixture{1, 9, 2}.bytes() << QString();

    // A header that claims no pixels at all, alone or over the bytes of a real picture.
    QTest::newRow("8-bit, claims 0 x 3") << BmpFixture{8, 0, 3}.bytes() << damaged + u"(it claims 0 x 3 pixels)."_s;
    QTest::newRow("8-bit, claims 5 x 0") << BmpFixture{8, 5, 0}.bytes() << damaged + u"(it claims 5 x 0 pixels)."_s;
    QTest::newRow("24-bit, claims 0 x 4 over 3 x 4")
        << claiming(BmpFixture{24, 3, 4}.bytes(), 0, 4) << damaged + u"(it claims 0 x 4 pixels)."_s;
    QTest::newRow("24-bit, claims 3 x 0 over 3 x 4")
        << claiming(BmpFixture{24, 3, 4}.bytes(), 3, 0) << damaged + u"(it claims 3 x 0 pixels)."_s;
    QTest::newRow("4-bit, claims 0 x 0") << BmpFixture{4, 0, 0}.bytes() << damaged + u"(it claims 0 x 0 pixels)."_s;
    QTest::newRow("old header, claims 0 x 3") << with_old_header(0, 3) << damaged + u"(it claims 0 x 3 pixels)."_s;
    QTest::newRow("old header, claims 5 x 0") << with_old_header(5, 0) << damaged + u"(it claims 5 x 0 pixels)."_s;
    QTest::newRow("claims -5 x 3") << claiming(BmpFixture{}.bytes(), -5, 3)
                                   << damaged + u"(it claims -5 x 3 pixels)."_s;
    QTest::newRow("claims 4097 x 3") << claiming(BmpFixture{}.bytes(), 4097, 3)
                                     << damaged + u"(it claims 4097 x 3 pixels)."_s;
    QTest::newRow("claims 5 x 4097, top down")
        << claiming(BmpFixture{}.bytes(), 5, -4097) << damaged + u"(it claims 5 x 4097 pixels)."_s;
    QTest::newRow("4-bit, last byte missing")
        << BmpFixture{4, 5, 3, false, 0, 0, 40, 1}.bytes() << damaged + u"(it ends early)."_s;
    QTest::newRow("text") << QByteArray("BM is no picture") << no_picture;
    // The old header's sizes are signed, as Qt reads them.
    QTest::newRow("old header, top down") << with_old_header(5, -3) << QString();
    QTest::newRow("4-bit, 17 colours, left to Qt") << BmpFixture{4, 3, 2, false, 17}.bytes() << QString();
    QTest::newRow("8-bit, 300 colours") << BmpFixture{8, 3, 2, false, 300}.bytes() << no_picture;
    // Qt reads the pixels after the masks, wherever the file header places them.
    QTest::newRow("16-bit bit fields, pixels placed on the masks")
        << with_masks_over_the_pixels(BmpFixture{16, 3, 2, false, 0, 3}) << QString();
    QTest::newRow("16-bit bit fields, pixels placed on the masks, last row missing")
        << cut(with_masks_over_the_pixels(BmpFixture{16, 3, 2, false, 0, 3}), 4) << damaged + u"(it ends early)."_s;

    // What fuzz_picture found, each in about the smallest file that shows it.
    // Qt reads the pixels from the end of the headers when the file header
    // places them earlier; the program read them from where it said.
    QTest::newRow("24-bit, pixels placed inside a 108-byte header")
        << with32(BmpFixture{24, 1, 1, false, 0, 0, 108}.bytes(), 10, 54) << QString();
    // Qt refuses any plane count but one; the program showed the picture.
    QTest::newRow("24-bit, no planes") << with16(BmpFixture{24, 1, 1}.bytes(), 26, 0) << no_picture;
    QTest::newRow("8-bit, two planes") << with16(BmpFixture{8, 1, 1, false, 1}.bytes(), 26, 2) << no_picture;
    // Qt reads an information header of any size but 40, 64, 108 and 124
    // bytes as the old one, here as 1 x 0 pixels; the program read 1 x 1.
    QTest::newRow("44-byte header") << BmpFixture{24, 1, 1, false, 0, 0, 44}.bytes() << no_picture;
    QTest::newRow("56-byte header") << BmpFixture{24, 1, 1, false, 0, 0, 56}.bytes() << no_picture;
    // Qt takes the pixels from after the palette when the file header places
    // them inside it; the length check took them from where the header said,
    // let a file one row short through, and Qt left that row as the memory
    // held it.
    QTest::newRow("8-bit, pixels placed inside the palette, last row missing")
        << cut(with32(BmpFixture{8, 1, 2, false, 1}.bytes(), 10, 54), 4) << damaged + u"(it ends early)."_s;
    // Qt leaves the pixels a run-length coded picture skips, here all of
    // them, as the memory held them.
    QTest::newRow("8-bit, run-length coded, ends at once")
        << with16(BmpFixture{8, 2, 2, false, 1, 1}.bytes(), 58, 0x0100) << no_picture;
    QTest::newRow("4-bit, run-length coded, ends at once")
        << with16(BmpFixture{4, 2, 2, false, 1, 2}.bytes(), 58, 0x0100) << no_picture;
}

// A picture file either shows exactly as Qt's reader shows it, or the program
// refuses it with a report that names the file and says what is wrong.
void TestToolkit::picture_files_show_as_qt_or_are_reported()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, report);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"anch.bmp"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    QString error;
    const QImage ours = read_picture_file(path, u"species picture"_s, u"anch.bmp"_s, &error);
    if (!report.isEmpty()) {
        QVERIFY(ours.isNull());
        QCOMPARE(error, report);
        return;
    }
    QCOMPARE(error, QString());
    QVERIFY(!ours.isNull());
    const QImage qt = QImage::fromData(bytes, "BMP");
    QVERIFY(!qt.isNull());
    QCOMPARE(ours.size(), qt.size());
    // As the window gets them: QImage's own comparison of two palette
    // pictures would look past the colour table for an index it lacks.
    QCOMPARE(ours.convertToFormat(QImage::Format_RGB32), qt.convertToFormat(QImage::Format_RGB32));
}

void TestToolkit::overflow_arrows_are_the_base_styles_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::LeftToRight;
    QTest::newRow("horizontal, right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft;
    QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton) << Qt::LeftToRight;
    QTest::newRow("another icon") << int(QStyle::SP_MessageBoxWarning) << Qt::LeftToRight;
}

void TestToolkit::overflow_arrows_are_the_base_styles()
{
    QFETCH(int, which);
    QFETCH(Qt::LayoutDirection, direction);

    const QString base_name = QApplication::style()->name();
    ProgramStyle style(base_name);
    std::unique_ptr<QStyle> base(QStyleFactory::create(base_name));
    QStyleOption option;
    option.direction = direction;
    const auto pixmap = QStyle::StandardPixmap(which);
    const QIcon icon = style.standardIcon(pixmap, &option);
    const QIcon expected = base->standardIcon(pixmap, &option);
    QVERIFY(!icon.isNull());
    for (const int side : {16, 32}) {
        QCOMPARE(icon.actualSize(QSize(side, side)), expected.actualSize(QSize(side, side)));
        QCOMPARE(icon.pixmap(side).toImage(), expected.pixmap(side).toImage());
        QCOMPARE(icon.pixmap(QSize(side, side), 2.0).toImage(), expected.pixmap(QSize(side, side), 2.0).toImage());
        const auto painted = [side](const QIcon &drawn) {
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            drawn.paint(&painter, image.rect());
            painter.end();
            return image;
        };
        QCOMPARE(painted(icon), painted(expected));
    }
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    // A copy draws the same arrow.
    const QIcon copy = icon;
    QCOMPARE(copy.pixmap(16).toImage(), expected.pixmap(16).toImage());
}

void TestToolkit::control_table_makes_its_rows()
{
    QWidget client;
    FixtureControls controls;
    make_controls(&client, std::span<const ControlRow<F>>(fixture_rows), controls);

    // Every row made once, named by its design name, each member filled with
    // its own control.
    const QList<QWidget *> children = client.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QStringList names;
    for (const QWidget *child : children)
        names << child->objectName();
    names.sort();
    QCOMPARE(names, (QStringList{u"list"_s, u"note"_s, u"ok"_s, u"picture"_s, u"plain"_s, u"text"_s}));
    QCOMPARE(control_names(std::span<const ControlRow<F>>(fixture_rows)),
             (QStringList{u"note"_s, u"ok"_s, u"plain"_s, u"text"_s, u"picture"_s, u"list"_s}));
    QCOMPARE(controls.ok->objectName(), u"ok"_s);
    QCOMPARE(controls.ok->text(), u"OK"_s);
    QCOMPARE(controls.note->objectName(), u"note"_s);
    QCOMPARE(controls.note->text(), u"a note"_s);
    QCOMPARE(controls.note->textFormat(), Qt::PlainText);
    QCOMPARE(controls.text->toPlainText(), u"words"_s);
    QVERIFY(controls.text->isReadOnly());
    QVERIFY(controls.text->tabChangesFocus());
    QVERIFY(controls.picture->bordered());
    QCOMPARE(controls.list->geometry(), QRect(10, 5, 60, 24));
    QCOMPARE(controls.list->currentText(), u"choose"_s);

    // Stacking: children later in the list lie above earlier ones.
    const auto stacked = [&] {
        QStringList order;
        for (const QWidget *child : client.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            order.prepend(child->objectName());
        return order;
    };
    QCOMPARE(stacked(), (QStringList{u"ok"_s, u"text"_s, u"list"_s, u"note"_s, u"plain"_s, u"picture"_s}));

    // Tab order: text, list, ok, and round again.
    client.show();
    client.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&client));
    controls.text->setFocus();
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // The list's edit field hands its focus on to the list itself.
        while (focus && focus->parentWidget() != &client)
            focus = focus->parentWidget();
        visited << (focus ? focus->objectName() : u"(none)"_s);
    }
    QCOMPARE(visited, (QStringList{u"list"_s, u"ok"_s, u"text"_s}));

    // The panel controls in their own order; a row of no panel is left out.
    const std::vector<QWidget *> panel = panel_controls(controls, std::span<const ControlRow<F>>(fixture_rows));
    QCOMPARE(panel, (std::vector<QWidget *>{controls.picture, controls.note, controls.text}));
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
