#include "browser/dino_window.h"
#include "toolkit/caption_label.h"
#include "toolkit/image_box.h"
#include "toolkit/line_shape.h"
#include "toolkit/picture_button.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace brontolex;

class TestToolkit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wrapped_caption_data();
    void wrapped_caption();
    void welcome_text_lines();
    void image_box_takes_the_picture_size_data();
    void image_box_takes_the_picture_size();
    void picture_button_clicks();
    void line_covers_its_bounding_box();
};

void TestToolkit::wrapped_caption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("laid_out");

    QTest::newRow("plain text") << u"It ate plants."_s << u"It ate plants."_s;
    QTest::newRow("two spaces after a sentence stay") << u"It ate plants.  It was big."_s << u"It ate plants.  It was big."_s;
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

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
