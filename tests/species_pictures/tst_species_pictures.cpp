#include "catalogue/species_media.h"

#include "tool_run.h"
#include "double_size.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using brontolex::test::double_size_name;
using brontolex::test::fine_detail;

namespace {

constexpr int frame_width = 298;
constexpr int frame_height = 177;

QString picture_name(std::string_view picture)
{
    return QString::fromLatin1(picture.data(), static_cast<qsizetype>(picture.size()));
}

QStringList picture_names()
{
    QStringList names;
    for (const auto& media : brontolex::species_media_table)
        if (!names.contains(picture_name(media.picture)))
            names.append(picture_name(media.picture));
    return names;
}

int run_generator(const QStringList& arguments)
{
    return brontolex::test::run_tool(QStringLiteral(MAKE_SPECIES_PICTURES), arguments).exit_code;
}

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    void refuses_bad_output_data();
    void refuses_bad_output();

private:
    QTemporaryDir first_run;
    QTemporaryDir second_run;
};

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
    for (const QString& name : picture_names())
        QTest::newRow(qPrintable(name)) << name;
}

void TestSpeciesPictures::every_picture()
{
    QFETCH(QString, name);
    const QByteArray bytes = file_bytes(first_run.filePath(name));
    QVERIFY2(!bytes.isEmpty(), "the generator did not write this picture");

    // The program hands these files to a BMP reader: 8-bit palette or 24-bit.
    QVERIFY(bytes.startsWith("BM"));
    const int bits_per_pixel = static_cast<unsigned char>(bytes.at(28));
    QVERIFY2(bits_per_pixel == 24 || bits_per_pixel == 8, qPrintable(u"%1 bits per pixel"_s.arg(bits_per_pixel)));

    QImage picture;
    QVERIFY(picture.loadFromData(bytes, "BMP"));
    QVERIFY(picture.width() <= frame_width);
    QVERIFY(picture.height() <= frame_height);

    // A painted scene has many colours; a blank or placeholder picture has few.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            colours.insert(picture.pixel(x, y));
    QVERIFY2(colours.size() > 300, qPrintable(u"only %1 colours"_s.arg(colours.size())));

    // Beside it the same picture drawn at twice the size for screens with
    // twice the pixels: exactly double, and finer than a blown-up copy.
    const QString fine_name = double_size_name(name);
    const QByteArray fine_bytes = file_bytes(first_run.filePath(fine_name));
    QVERIFY2(fine_bytes.startsWith("BM"), qPrintable(fine_name + u" is missing"_s));
    QImage fine;
    QVERIFY(fine.loadFromData(fine_bytes, "BMP"));
    QCOMPARE(fine.size(), picture.size() * 2);
    const double detail = fine_detail(fine);
    QVERIFY2(detail > 0.1, qPrintable(u"%1: only %2 of its 2 x 2 blocks show detail"_s.arg(fine_name).arg(detail)));
}

void TestSpeciesPictures::no_two_pictures_alike()
{
    QHash<QByteArray, QString> seen;
    for (const QString& name : picture_names()) {
        const QByteArray digest = QCryptographicHash::hash(file_bytes(first_run.filePath(name)), QCryptographicHash::Sha256);
        QVERIFY2(!seen.contains(digest), qPrintable(u"%1 is the same picture as %2"_s.arg(name, seen.value(digest))));
        seen.insert(digest, name);
    }
    QCOMPARE(seen.size(), 44);
}

void TestSpeciesPictures::same_bytes_every_run()
{
    for (const QString& picture : picture_names()) {
        for (const QString& name : {picture, double_size_name(picture)}) {
            const QByteArray first = file_bytes(first_run.filePath(name));
            QVERIFY2(!first.isEmpty(), qPrintable(name));
            QVERIFY2(first == file_bytes(second_run.filePath(name)), qPrintable(u"%1 changed between runs"_s.arg(name)));
        }
    }
}

void TestSpeciesPictures::refuses_bad_output_data()
{
    QTest::addColumn<QStringList>("arguments");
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

QTEST_GUILESS_MAIN(TestSpeciesPictures)
#include "tst_species_pictures.moc"
