#include "browser/dino.h"
#include "browser/dino_window.h"
#include "browser/program.h"
#include "toolkit/circle_shape.h"
#include "toolkit/image_box.h"
#include "toolkit/picture_button.h"

#include "catalogue_fixture.h"
#include "program_folder.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace brontolex;
using namespace brontolex::test;

namespace {

using Edit = std::function<void(int, FixtureRecord &)>;

struct Started
{
    ProgramFolder folder;
    std::unique_ptr<Program> running;
    Dino &dino() const { return running->dino(); }

    explicit Started(const Edit &edit = [](int, FixtureRecord &) {})
    {
        folder.write_catalogue(catalogue_bytes(edit));
        folder.write_species_pictures();
        running = start_program(folder.path());
    }
    const DinoControls &ui() const { return dino().window()->controls(); }
    void left() const { ui().left->click(); }
    void right(int times = 1) const
    {
        for (int i = 0; i < times; ++i)
            ui().right->click();
    }
    void choose(const QString &entry) const
    {
        QComboBox *list = ui().Combo1;
        const int index = list->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    QString name() const { return ui().text_name->text(); }
};

QString padded(const QByteArray &value, int width)
{
    return QString::fromLatin1(value.leftJustified(width, ' ', true));
}

int record_shown(const Started &program)
{
    return (program.dino().rec_start() - 1) / 411 + 1;
}

} // namespace

class TestRecordDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrows_data();
    void arrows();
    void every_field_written_as_read();
    void period_captions_data();
    void period_captions();
    void last_record_description_is_cut();
    void search_by_first_seven_characters();
    void search_and_arrows_treat_period_flag_differently();
    void every_display_closes_the_panels();
    void species_media_data();
    void species_media();
    void title_screen_until_first_display();
};

void TestRecordDisplay::arrows_data()
{
    QTest::addColumn<QString>("clicks"); // l and r, in order
    QTest::addColumn<int>("record");

    QTest::newRow("first right after start-up") << "r" << 2;
    QTest::newRow("first left after start-up") << "l" << 1;
    QTest::newRow("left on record 1 stays") << "ll" << 1;
    QTest::newRow("right then left") << "rrl" << 2;
    QTest::newRow("right up to record 45") << QString(44, u'r') << 45;
    QTest::newRow("right on record 45 wraps") << QString(45, u'r') << 1;
    QTest::newRow("left from record 45") << QString(44, u'r') + u'l' << 44;
}

void TestRecordDisplay::arrows()
{
    QFETCH(QString, clicks);
    QFETCH(int, record);

    Started program;
    for (QChar click : clicks)
        click == u'l' ? program.left() : program.right();
    QCOMPARE(program.dino().rec_start(), 1 + 411 * (record - 1));
    QCOMPARE(program.name(), padded(fixture_record(record).name, 18));
    QCOMPARE(program.dino().period_flag(), 0);
}

void TestRecordDisplay::every_field_written_as_read()
{
    Started program([](int r, FixtureRecord &record) {
        if (r == 2) {
            record.name = "Stegosaurus";
            record.pronunciation = "STEG-oh-SORE-us";
            record.meaning = "roof lizard";
            record.order = "ORNITHISCHIA";
            record.family = "STEGOSAURIA";
            record.period_code = "LJ";
            record.location = "USA, Portugal";
            record.length_ft = " 7";
            record.marker1_x = "  7"; // spaces before the digits are allowed
            record.marker1_y = " 42";
            record.marker2_x = "600";
            record.marker2_y = "99 ";
            record.description = "It had <b>plates</b> & spikes.";
        }
    });
    program.right();
    const DinoControls &c = program.ui();
    QCOMPARE(c.text_name->text(), QStringLiteral("Stegosaurus       "));
    QCOMPARE(c.text_phon->text(), QStringLiteral(" STEG-oh-SORE-us      "));
    QCOMPARE(c.text_latin->text(), QStringLiteral("Latin for roof lizard         "));
    QCOMPARE(c.text_order->text(), QStringLiteral(" ORNITHISCHIA      "));
    QCOMPARE(c.text_family->text(), QStringLiteral(" STEGOSAURIA       "));
    QCOMPARE(c.text_time->text(), QStringLiteral(" LATE JURASSIC"));
    QCOMPARE(c.text_where->text(), QStringLiteral(" USA, Portugal         "));
    QCOMPARE(c.text_length->text(), QStringLiteral(" Length=  7 Feet"));
    QCOMPARE(c.dino_text->text(), padded("It had <b>plates</b> & spikes.", 263));
    QCOMPARE(c.dino_text->textFormat(), Qt::PlainText);
    QCOMPARE(c.Text7->toPlainText(), QStringLiteral(" Stegosaurus       "));
    QCOMPARE(c.Shape1->pos(), QPoint(7, 42));
    QCOMPARE(c.Shape2->pos(), QPoint(600, 99));
}

void TestRecordDisplay::period_captions_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("caption");

    QTest::newRow("LJ") << QByteArray("LJ") << QStringLiteral(" LATE JURASSIC");
    QTest::newRow("LT") << QByteArray("LT") << QStringLiteral(" LATE TRIASSIC");
    QTest::newRow("LC") << QByteArray("LC") << QStringLiteral(" LATE CRETACEOUS");
    QTest::newRow("EJ") << QByteArray("EJ") << QStringLiteral(" EARLY JURASSIC");
    QTest::newRow("ET") << QByteArray("ET") << QStringLiteral(" EARLY TRIASSIC");
    QTest::newRow("EC") << QByteArray("EC") << QStringLiteral(" EARLY CRETACEOUS");
    QTest::newRow("MT") << QByteArray("MT") << QStringLiteral(" MIDDLE TRIASSIC");
    QTest::newRow("middle Jurassic has no row") << QByteArray("MJ") << QStringLiteral(" MJ");
    QTest::newRow("lower case is no match") << QByteArray("lj") << QStringLiteral(" lj");
    QTest::newRow("blank code") << QByteArray("  ") << QStringLiteral("   ");
}

void TestRecordDisplay::period_captions()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, caption);

    Started program([&](int r, FixtureRecord &record) {
        if (r == 2 || r == 3)
            record.period_code = code;
        if (r == 3)
            record.name = "Searched";
    });
    program.right();
    QCOMPARE(program.ui().text_time->text(), caption);
    // The search looks the period up in the same table.
    program.left();
    program.choose(QStringLiteral("Searched          "));
    QCOMPARE(record_shown(program), 3);
    QCOMPARE(program.ui().text_time->text(), caption);
}

void TestRecordDisplay::last_record_description_is_cut()
{
    const QByteArray long_text = QByteArray("A long description. ").repeated(14).left(263);
    Started program([&](int r, FixtureRecord &record) {
        if (r == 45)
            record.description = long_text;
    });
    program.right(44);
    QCOMPARE(record_shown(program), 45);
    QCOMPARE(program.ui().dino_text->text(), QString::fromLatin1(long_text.left(168)));
}

void TestRecordDisplay::search_by_first_seven_characters()
{
    Started program([](int r, FixtureRecord &record) {
        if (r == 3)
            record.name = "Stegosaurus B";
        if (r == 7)
            record.name = "Stegosaurus A";
        if (r == 9)
            record.name = "Stegoceras";
    });
    // "Stegosaurus A" sorts first but is record 7: the earlier record 3
    // shares its first 7 characters and wins.
    program.choose(QStringLiteral("Stegosaurus A     "));
    QCOMPARE(record_shown(program), 3);
    QCOMPARE(program.name(), QStringLiteral("Stegosaurus B     "));
    QCOMPARE(program.ui().Text7->toPlainText(), QStringLiteral(" Stegosaurus B     "));
    QCOMPARE(program.ui().Shape1->pos(), QPoint(403, 23));
    QCOMPARE(program.dino().species_wav(), QStringLiteral("nodo.wav"));

    program.choose(QStringLiteral("Stegoceras        "));
    QCOMPARE(record_shown(program), 9);

    // The arrows go on from the record found.
    program.right();
    QCOMPARE(record_shown(program), 10);
}

void TestRecordDisplay::search_and_arrows_treat_period_flag_differently()
{
    Started program;
    QCOMPARE(program.dino().period_flag(), 1);
    program.choose(QStringLiteral("Dino 05           "));
    QCOMPARE(program.dino().period_flag(), 1); // the search leaves it
    QCOMPARE(program.ui().Text7->toPlainText(), QStringLiteral(" Dino 05           "));
    program.right();
    QCOMPARE(program.dino().period_flag(), 0); // an arrow clears it
    QCOMPARE(program.ui().Text7->toPlainText(), QStringLiteral(" Dino 06           "));
    program.choose(QStringLiteral("Dino 20           "));
    QCOMPARE(program.dino().period_flag(), 0);
    QCOMPARE(record_shown(program), 20);
}

void TestRecordDisplay::every_display_closes_the_panels()
{
    Started program;
    const DinoControls &c = program.ui();
    const auto open_all = [&] {
        for (QWidget *control : c.panel_controls())
            control->show();
    };
    const auto all_closed = [&] {
        for (QWidget *control : c.panel_controls()) {
            if (control->isVisible())
                return false;
        }
        return true;
    };

    open_all();
    program.right();
    QVERIFY(all_closed());
    open_all();
    program.left();
    QVERIFY(all_closed());
    open_all();
    program.choose(QStringLiteral("Dino 30           "));
    QVERIFY(all_closed());

    // The markers are no panel: they stay, moved to the record's places.
    QVERIFY(c.Shape1->isVisible());
    QVERIFY(c.Shape2->isVisible());
    QCOMPARE(c.Shape1->pos(), QPoint(430, 50));
    QCOMPARE(c.Shape2->pos(), QPoint(530, 90));
    for (QWidget *stays : std::initializer_list<QWidget *>{c.text_name, c.Text7, c.Combo1, c.dinopix, c.left,
                                                           c.right, c.rock_phon, c.rock_len, c.dino_text})
        QVERIFY(stays->isVisible());
}

void TestRecordDisplay::species_media_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("picture"); // empty: the picture and sound before stay
    QTest::addColumn<QString>("sound");

    QTest::newRow("42 shows the tyrannosaur") << QByteArray("42") << "tyranno.bmp" << "tera.wav";
    QTest::newRow("43 shares the picture") << QByteArray("43") << "tyranno.bmp" << "tyra.wav";
    QTest::newRow("04 stems differ") << QByteArray("04") << "archae.bmp" << "arch.wav";
    QTest::newRow("14 picture coel1") << QByteArray("14") << "coel1.bmp" << "coel2.wav";
    QTest::newRow("leading space") << QByteArray(" 1") << QString() << QString();
    QTest::newRow("trailing space") << QByteArray("1 ") << QString() << QString();
    QTest::newRow("no such species") << QByteArray("46") << QString() << QString();
    QTest::newRow("not a number") << QByteArray("ab") << QString() << QString();
}

void TestRecordDisplay::species_media()
{
    QFETCH(QByteArray, id);
    QFETCH(QString, picture);
    QFETCH(QString, sound);

    Started program([&](int r, FixtureRecord &record) {
        if (r == 2)
            record.id = id;
    });
    program.left(); // record 1, "01"
    QCOMPARE(program.ui().dinopix->size(), ProgramFolder::picture_size(QStringLiteral("allo.bmp")));
    QCOMPARE(program.dino().species_wav(), QStringLiteral("allo.wav"));

    program.right();
    QCOMPARE(record_shown(program), 2);
    const QString expected_picture = picture.isEmpty() ? QStringLiteral("allo.bmp") : picture;
    const QString expected_sound = sound.isEmpty() ? QStringLiteral("allo.wav") : sound;
    QCOMPARE(program.ui().dinopix->size(), ProgramFolder::picture_size(expected_picture));
    QCOMPARE(program.ui().dinopix->pos(), QPoint(37, 32));
    QCOMPARE(program.dino().species_wav(), expected_sound);
    // The rest of the record is shown all the same.
    QCOMPARE(program.name(), QStringLiteral("Dino 02           "));
}

void TestRecordDisplay::title_screen_until_first_display()
{
    Started program;
    const DinoControls &c = program.ui();
    QCOMPARE(program.dino().species_wav(), QString());
    QCOMPARE(c.dinopix->size(), QSize(298, 178));
    QVERIFY(c.Text7->toPlainText().startsWith(u" Click to search ----->"));
    QCOMPARE(c.text_time->text(), QStringLiteral(" "));
    QCOMPARE(c.Shape1->pos(), QPoint(557, 42));
    QCOMPARE(c.Shape2->pos(), QPoint(408, 51));
    // Typing into Text7 changes nothing else, and the next display overwrites it.
    QTest::keyClicks(c.Text7, QStringLiteral("Rex"));
    QCOMPARE(program.dino().rec_start(), 1);
    program.right();
    QCOMPARE(c.Text7->toPlainText(), QStringLiteral(" Dino 02           "));
}

QTEST_MAIN(TestRecordDisplay)
#include "tst_record_display.moc"
