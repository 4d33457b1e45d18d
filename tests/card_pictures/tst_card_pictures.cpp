// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/card_backs.h"
#include "catalogue/cards.h"
#include "catalogue/lookup.h"

#include "picture_checks.h"
#include "tool_run.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

using brontolex::latin1;
using namespace Qt::StringLiterals;

using brontolex::test::change_between_runs;
using brontolex::test::double_size_fault;
using brontolex::test::double_size_name;
using brontolex::test::file_bytes;

namespace {

constexpr int card_width = 80;
constexpr int card_height = 60;
// Mean difference per colour channel (0..255) below which a child could take
// two cards for a pair. Different animals on different grounds stay far above.
constexpr double least_difference = 25;
// A back is a pattern drawn the same on both sides, give or take a few
// pixels; the least lopsided face is well above this.
constexpr double most_mirror_difference = 6;

// The picture that is the window's own card back; the rest of the build's list are faces.
const QString design_back = u"back.bmp"_s;

brontolex::test::ToolRun run_generator(const QStringList &arguments)
{
    return brontolex::test::run_tool(QStringLiteral(CARD_GENERATOR), arguments);
}

QStringList match_pictures()
{
    return QStringLiteral(MATCH_PICTURES).split(u',');
}

QStringList face_names()
{
    QStringList faces = match_pictures();
    faces.removeAll(design_back);
    return faces;
}

QStringList card_back_names()
{
    QStringList names;
    for (const auto &back : brontolex::card_backs)
        names.append(QString(latin1(back.picture)));
    return names;
}

double mean_difference(const QImage &a, const QImage &b)
{
    qint64 total = 0;
    for (int y = 0; y < card_height; ++y)
        for (int x = 0; x < card_width; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return double(total) / (card_width * card_height * 3);
}

// What a child would call the colour of a patch of sky or ground.
enum class Tint { blue, lilac, pale_pink, white, green, yellow_green, brown, orange, grey, other };

Tint tint_of(QRgb colour)
{
    const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    if (std::min({r, g, b}) > 235)
        return Tint::white;
    if (r > 225 && r > g + 10 && b > g)
        return Tint::pale_pink;
    if (std::max({r, g, b}) - std::min({r, g, b}) < 25)
        return Tint::grey;
    if (b > g + 20 && r > g + 10)
        return Tint::lilac;
    if (b > r + 40 && b >= g)
        return Tint::blue;
    if (g > r + 10 && g > b + 15)
        return r > g * 0.78 ? Tint::yellow_green : Tint::green;
    if (r > 200 && r > g + 35 && g > b + 20)
        return Tint::orange;
    if (r > g && g > b && r - b > 40)
        return Tint::brown;
    return Tint::other;
}

// The tint most pixels of a few full rows have.
Tint band_tint(const QImage &picture, int first_row, int rows)
{
    std::map<Tint, int> votes;
    for (int y = first_row; y < first_row + rows; ++y)
        for (int x = 0; x < card_width; ++x)
            ++votes[tint_of(picture.pixel(x, y))];
    return std::max_element(votes.begin(), votes.end(), [](auto &l, auto &r) { return l.second < r.second; })->first;
}

} // namespace

Q_DECLARE_METATYPE(Tint)

class TestCardPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void build_asks_for_every_card();
    void every_card_data();
    void every_card();

    void face_scenes_data();
    void face_scenes();

    void faces_tell_apart();
    void backs_tell_apart();
    void backs_are_mirrored_data();
    void backs_are_mirrored();

    void same_bytes_every_run();

    void refuses_with_a_message_data();
    void refuses_with_a_message();

private:
    QImage card(const QString &name) const;

    QTemporaryDir first_run;
    QTemporaryDir second_run;
};

QImage TestCardPictures::card(const QString &name) const
{
    const QString folder = match_pictures().contains(name) ? u"design"_s : u"program"_s;
    return QImage(first_run.filePath(folder + u'/' + name)).convertToFormat(QImage::Format_RGB32);
}

void TestCardPictures::initTestCase()
{
    QVERIFY(first_run.isValid());
    QVERIFY(second_run.isValid());
    for (const QTemporaryDir *run : {&first_run, &second_run}) {
        const auto design = run_generator(QStringList{u"--design"_s, run->filePath(u"design"_s)} + match_pictures());
        QVERIFY2(design.exit_code == 0, qPrintable(design.errors));
        const auto program = run_generator({run->filePath(u"program"_s)});
        QVERIFY2(program.exit_code == 0, qPrintable(program.errors));
    }
}

// The build's list of compiled-in pictures (assets/CMakeLists.txt) is written
// apart from the card table; a card added, renamed or dropped in one of the
// two would leave the window a face without a picture.
void TestCardPictures::build_asks_for_every_card()
{
    QStringList expected{design_back};
    for (const brontolex::CardRow &row : brontolex::card_table)
        expected.append(latin1(row.picture));
    QStringList built = match_pictures();
    expected.sort();
    built.sort();
    QCOMPARE(built, expected);
}

void TestCardPictures::every_card_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : match_pictures() + card_back_names())
        QTest::newRow(qPrintable(name)) << name;
}

void TestCardPictures::every_card()
{
    QFETCH(QString, name);
    const QString folder = match_pictures().contains(name) ? u"design"_s : u"program"_s;
    const QByteArray bytes = file_bytes(first_run.filePath(folder + u'/' + name));
    QVERIFY2(!bytes.isEmpty(), "the generator did not write this card");

    // The match window loads 8-bit palette pictures with a full table.
    QVERIFY(bytes.startsWith("BM"));
    QCOMPARE(int(static_cast<unsigned char>(bytes.at(28))), 8);
    QImage picture;
    QVERIFY(picture.loadFromData(bytes, "BMP"));
    QCOMPARE(picture.format(), QImage::Format_Indexed8);
    QCOMPARE(picture.colorCount(), 256);
    QCOMPARE(picture.size(), QSize(card_width, card_height));

    // A painted card has shading everywhere; a flat fill or a bare shape has
    // a handful of colours and one of them everywhere.
    QSet<QRgb> colours;
    QHash<QRgb, int> counts;
    for (int y = 0; y < card_height; ++y)
        for (int x = 0; x < card_width; ++x) {
            colours.insert(picture.pixel(x, y));
            ++counts[picture.pixel(x, y)];
        }
    QVERIFY2(colours.size() > 100, qPrintable(u"only %1 colours"_s.arg(colours.size())));
    const int commonest = *std::max_element(counts.cbegin(), counts.cend());
    QVERIFY2(commonest < card_width * card_height * 6 / 10,
             qPrintable(u"one colour covers %1 pixels"_s.arg(commonest)));

    // Beside it the same card drawn at twice the size for screens with twice
    // the pixels: exactly double, and finer than a blown-up copy.
    const QString fault = double_size_fault(QDir(first_run.filePath(folder)), name, picture.size());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestCardPictures::face_scenes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Tint>("sky");
    QTest::addColumn<Tint>("ground");
    QTest::newRow("tyrannosaur") << u"tyr.bmp"_s << Tint::blue << Tint::yellow_green;
    QTest::newRow("stegosaur, a grey back on pink") << u"steg.bmp"_s << Tint::pale_pink << Tint::grey;
    QTest::newRow("ankylosaur") << u"ankly.bmp"_s << Tint::blue << Tint::green;
    QTest::newRow("troodon hand") << u"troo.bmp"_s << Tint::blue << Tint::green;
    QTest::newRow("triceratops") << u"tricer.bmp"_s << Tint::blue << Tint::green;
    QTest::newRow("diplodocus") << u"diplo.bmp"_s << Tint::blue << Tint::brown;
    QTest::newRow("carnotaurus") << u"carn.bmp"_s << Tint::blue << Tint::green;
    QTest::newRow("avimimus") << u"avim.bmp"_s << Tint::lilac << Tint::orange;
    QTest::newRow("design back") << design_back << Tint::white << Tint::white;
}

// The scene a card is painted on is half of what a child matches it by; a
// face drawn under the wrong name shows here first.
void TestCardPictures::face_scenes()
{
    QFETCH(QString, name);
    QFETCH(Tint, sky);
    QFETCH(Tint, ground);
    QVERIFY2(match_pictures().contains(name), "the build no longer asks for this card");
    const QImage picture = card(name);
    QVERIFY(!picture.isNull());
    QCOMPARE(band_tint(picture, 0, 3), sky);
    QCOMPARE(band_tint(picture, card_height - 3, 3), ground);
}

void TestCardPictures::faces_tell_apart()
{
    const QStringList faces = face_names();
    QCOMPARE(faces.size(), 8);
    for (qsizetype i = 0; i < faces.size(); ++i)
        for (qsizetype j = i + 1; j < faces.size(); ++j) {
            const double difference = mean_difference(card(faces[i]), card(faces[j]));
            QVERIFY2(difference > least_difference,
                     qPrintable(u"%1 and %2 differ by only %3"_s.arg(faces[i], faces[j]).arg(difference)));
        }
}

void TestCardPictures::backs_tell_apart()
{
    const QStringList backs = QStringList{design_back} + card_back_names();
    const QStringList others = face_names() + backs;
    for (const QString &back : backs)
        for (const QString &other : others) {
            if (other == back)
                continue;
            const double difference = mean_difference(card(back), card(other));
            QVERIFY2(difference > least_difference,
                     qPrintable(u"%1 and %2 differ by only %3"_s.arg(back, other).arg(difference)));
        }
}

void TestCardPictures::backs_are_mirrored_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : QStringList{design_back} + card_back_names())
        QTest::newRow(qPrintable(name)) << name;
}

void TestCardPictures::backs_are_mirrored()
{
    QFETCH(QString, name);
    const QImage picture = card(name);
    const double difference = mean_difference(picture, picture.mirrored(true, false));
    QVERIFY2(difference < most_mirror_difference, qPrintable(u"its two sides differ by %1"_s.arg(difference)));
}

void TestCardPictures::same_bytes_every_run()
{
    for (const auto &[folder, pictures] :
         {std::pair{u"design"_s, match_pictures()}, std::pair{u"program"_s, card_back_names()}}) {
        const QString change =
            change_between_runs(QDir(first_run.filePath(folder)), QDir(second_run.filePath(folder)), pictures);
        QVERIFY2(change.isEmpty(), qPrintable(change));
    }
}

void TestCardPictures::refuses_with_a_message_data()
{
    // Placeholders: "<file>" is an ordinary file, "<blocked>" a folder in which
    // a folder stands where the first picture should go.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("program folder inside a file") << QStringList{u"<file>/inside"_s} << u"cannot make the folder"_s;
    QTest::newRow("design folder inside a file")
        << QStringList{u"--design"_s, u"<file>/inside"_s, u"tyr.bmp"_s} << u"cannot make the folder"_s;
    QTest::newRow("program picture cannot be written") << QStringList{u"<blocked>"_s} << u"cannot write"_s;
    QTest::newRow("design picture cannot be written")
        << QStringList{u"--design"_s, u"<blocked>"_s, u"<first>"_s} << u"cannot write"_s;
    QTest::newRow("a picture nobody drew")
        << QStringList{u"--design"_s, u"<fresh>"_s, u"tyr.bmp"_s, u"nessie.bmp"_s} << u"no drawing for nessie.bmp"_s;
    QTest::newRow("no folder") << QStringList{} << u"usage"_s;
    QTest::newRow("design without pictures") << QStringList{u"--design"_s, u"<fresh>"_s} << u"usage"_s;
}

void TestCardPictures::refuses_with_a_message()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QFile file(scratch.filePath(u"plain.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Blocks the first picture either way the generator runs.
    QVERIFY(QDir().mkpath(scratch.filePath(u"blocked/"_s + card_back_names().constFirst())));
    QVERIFY(QDir().mkpath(scratch.filePath(u"blocked/"_s + match_pictures().constFirst())));
    for (QString &argument : arguments) {
        argument.replace(u"<file>"_s, file.fileName());
        argument.replace(u"<blocked>"_s, scratch.filePath(u"blocked"_s));
        argument.replace(u"<fresh>"_s, scratch.filePath(u"fresh"_s));
        argument.replace(u"<first>"_s, match_pictures().constFirst());
    }
    const auto run = run_generator(arguments);
    QVERIFY2(run.exit_code > 0, qPrintable(u"exit code %1"_s.arg(run.exit_code)));
    QVERIFY2(run.errors.contains(said), qPrintable(run.errors));
}

QTEST_GUILESS_MAIN(TestCardPictures)
#include "tst_card_pictures.moc"
