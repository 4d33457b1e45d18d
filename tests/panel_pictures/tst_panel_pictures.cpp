// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/lookup.h"
#include "catalogue/panel_tables.h"
#include "catalogue/record_browser.h"
#include "tools/catalogue/species_table.h"

#include "picture_checks.h"
#include "tool_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <string_view>

using brontolex::latin1;
using namespace Qt::StringLiterals;

using brontolex::test::change_between_runs;
using brontolex::test::distinct_colours;
using brontolex::test::double_size_fault;
using brontolex::test::double_size_name;
using brontolex::test::file_bytes;
using brontolex::test::program_bmp_fault;

namespace {

// The image boxes the pictures are shown in. The time-line and size boxes
// draw a border of one pixel inside their size.
constexpr QSize time_box(401, 215);
constexpr QSize order_box(369, 264);
constexpr QSize family_box(593, 131);
constexpr QSize size_box(285, 198);

template <typename Table> QStringList names_of(const Table &table)
{
    QStringList names;
    for (const auto &row : table)
        names.append(QString(latin1(row.picture)));
    return names;
}

QStringList all_names()
{
    return QStringList{QString(latin1(brontolex::time_line_picture))} + names_of(brontolex::order_table)
           + names_of(brontolex::family_table) + names_of(brontolex::size_table);
}

brontolex::test::ToolRun run_generator(const QStringList &arguments)
{
    return brontolex::test::run_tool(QStringLiteral(MAKE_PANEL_PICTURES), arguments);
}

QByteArray digest(const QString &path)
{
    return QCryptographicHash::hash(file_bytes(path), QCryptographicHash::Sha256);
}

// The label of each size picture as the generator draws it, by file name.
QHash<QString, QString> size_labels()
{
    QProcess process;
    process.start(QStringLiteral(MAKE_PANEL_PICTURES), {u"--size-labels"_s});
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    QHash<QString, QString> labels;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        labels.insert(line.section(u'\t', 0, 0), line.section(u'\t', 1));
    return labels;
}

// A label names a range of whole feet, "5 to 11 ft" or "up to 2 ft", and
// nothing else: never one length alone, never a range that runs backwards.
struct Feet
{
    int from = -1;
    int to = -1;
};

Feet range_of(const QString &label)
{
    static const QRegularExpression range(uR"(\A(?:(\d+) to|up to) (\d+) ft\z)"_s);
    const QRegularExpressionMatch match = range.match(label);
    if (!match.hasMatch())
        return {};
    const Feet feet{match.capturedView(1).isEmpty() ? 0 : match.capturedView(1).toInt(), match.capturedView(2).toInt()};
    return feet.from < feet.to ? feet : Feet{};
}

QString picture_for(int length_ft)
{
    return brontolex::size_picture(length_ft).value_or(QString());
}

} // namespace

class TestPanelPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void every_picture_data();
    void every_picture();
    void time_line_fills_its_box();
    void family_trees_share_one_size();
    void pictures_that_must_differ_data();
    void pictures_that_must_differ();
    void each_tree_lights_its_own_branch();
    void size_labels_follow_the_table_data();
    void size_labels_follow_the_table();
    void every_length_reaches_a_true_range_data();
    void every_length_reaches_a_true_range();
    void size_pictures_differ_by_range();
    void same_bytes_every_run();
    void refuses_bad_output_data();
    void refuses_bad_output();
    void reports_a_picture_it_cannot_write();

private:
    QTemporaryDir first_run;
    QTemporaryDir second_run;
    QHash<QString, QString> labels;
};

void TestPanelPictures::initTestCase()
{
    QVERIFY(first_run.isValid());
    QVERIFY(second_run.isValid());
    for (const QTemporaryDir *folder : {&first_run, &second_run}) {
        const auto run = run_generator({folder->path()});
        QVERIFY2(run.exit_code == 0, qPrintable(run.errors));
    }
    labels = size_labels();
    QVERIFY2(!labels.isEmpty(), "the generator gave no size labels");
}

void TestPanelPictures::every_picture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("box");
    QTest::newRow(qPrintable(latin1(brontolex::time_line_picture)))
        << QString(latin1(brontolex::time_line_picture)) << time_box;
    for (const QString &name : names_of(brontolex::order_table))
        QTest::newRow(qPrintable(name)) << name << order_box;
    for (const QString &name : names_of(brontolex::family_table))
        QTest::newRow(qPrintable(name)) << name << family_box;
    for (const QString &name : names_of(brontolex::size_table))
        QTest::newRow(qPrintable(name)) << name << size_box;
}

void TestPanelPictures::every_picture()
{
    QFETCH(QString, name);
    QFETCH(QSize, box);
    const QByteArray bytes = file_bytes(first_run.filePath(name));
    QVERIFY2(!bytes.isEmpty(), "the generator did not write this picture");

    QImage picture;
    const QString format_fault = program_bmp_fault(bytes, picture);
    QVERIFY2(format_fault.isEmpty(), qPrintable(format_fault));
    QVERIFY2(picture.width() <= box.width() && picture.height() <= box.height(),
             qPrintable(u"%1 x %2 does not fit %3 x %4"_s.arg(picture.width())
                            .arg(picture.height())
                            .arg(box.width())
                            .arg(box.height())));
    // A picture much smaller than its box leaves a bare patch in the window.
    QVERIFY(picture.width() >= box.width() * 9 / 10 && picture.height() >= box.height() * 9 / 10);

    // Painted figures on a painted ground have many colours; a blank or
    // placeholder picture has few.
    const qsizetype colours = distinct_colours(picture, 2);
    QVERIFY2(colours > 300, qPrintable(u"only %1 colours"_s.arg(colours)));

    // Beside it the same picture drawn at twice the size for screens with
    // twice the pixels: exactly double, and finer than a blown-up copy.
    const QString fault = double_size_fault(QDir(first_run.path()), name, picture.size());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestPanelPictures::time_line_fills_its_box()
{
    // The box draws its border inside its own size, so the picture fills
    // exactly what is left.
    const QImage picture(first_run.filePath(latin1(brontolex::time_line_picture)));
    QCOMPARE(picture.size(), time_box - QSize(2, 2));
}

void TestPanelPictures::family_trees_share_one_size()
{
    QSize first;
    for (const QString &name : names_of(brontolex::family_table)) {
        const QSize size = QImage(first_run.filePath(name)).size();
        QVERIFY2(!size.isEmpty(), qPrintable(name));
        if (first.isEmpty())
            first = size;
        QVERIFY2(size == first, qPrintable(u"%1 is not the size of the other trees"_s.arg(name)));
    }
}

void TestPanelPictures::pictures_that_must_differ_data()
{
    QTest::addColumn<QStringList>("names");
    // Each tree lights up a family of its own; each order shows its own hips.
    // The size pictures are compared by their ranges, below.
    QTest::newRow("family trees") << names_of(brontolex::family_table);
    QTest::newRow("orders") << names_of(brontolex::order_table);
}

void TestPanelPictures::pictures_that_must_differ()
{
    QFETCH(QStringList, names);
    QHash<QByteArray, QString> seen;
    for (const QString &name : names) {
        const QByteArray hash = digest(first_run.filePath(name));
        QVERIFY2(!seen.contains(hash), qPrintable(u"%1 is the same picture as %2"_s.arg(name, seen.value(hash))));
        seen.insert(hash, name);
    }
}

void TestPanelPictures::each_tree_lights_its_own_branch()
{
    // The name and the member stand above the tree, so a tree that lit the
    // same branch every time would still be a picture of its own; the lower
    // half, where the branches are, must differ between any two families.
    QHash<QByteArray, QString> seen;
    for (const QString &name : names_of(brontolex::family_table)) {
        const QImage picture(first_run.filePath(name));
        QVERIFY2(!picture.isNull(), qPrintable(name));
        const QImage branches =
            picture.copy(0, picture.height() / 2, picture.width(), picture.height() - picture.height() / 2)
                .convertToFormat(QImage::Format_RGB32);
        const QByteArray hash = QCryptographicHash::hash(QByteArrayView(branches.constBits(), branches.sizeInBytes()),
                                                         QCryptographicHash::Sha256);
        QVERIFY2(!seen.contains(hash), qPrintable(u"%1 lights the same branches as %2"_s.arg(name, seen.value(hash))));
        seen.insert(hash, name);
    }
}

void TestPanelPictures::size_labels_follow_the_table_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    for (const brontolex::SizeRange &row : brontolex::size_table)
        QTest::newRow(row.picture.data()) << QString(latin1(row.picture)) << int(row.from) << int(row.to);
}

void TestPanelPictures::size_labels_follow_the_table()
{
    QFETCH(QString, name);
    QFETCH(int, from);
    QFETCH(int, to);
    QVERIFY2(labels.contains(name), "the picture has no label");
    const QString label = labels.value(name);
    const Feet feet = range_of(label);
    QVERIFY2(feet.to >= 0, qPrintable(u"\"%1\" is not a range of lengths"_s.arg(label)));
    if (from < to) {
        // A range of the table is labelled with exactly that range.
        QCOMPARE(feet.from, from);
        QCOMPARE(feet.to, to);
    } else {
        // A row of one length shows a range around it, one the table holds.
        QVERIFY2(feet.from <= from && to <= feet.to, qPrintable(label));
        QVERIFY2(std::ranges::any_of(brontolex::size_table,
                                     [&](const brontolex::SizeRange &row) {
                                         return int(row.from) == feet.from && int(row.to) == feet.to;
                                     }),
                 qPrintable(label));
    }
}

void TestPanelPictures::every_length_reaches_a_true_range_data()
{
    QTest::addColumn<int>("length_ft");
    // Every species of the catalogue, and every length its field can hold.
    const QString table_path = QStringLiteral(SPECIES_TABLE);
    const brontolex::SpeciesTable table = brontolex::read_species_table(file_bytes(table_path), table_path);
    QVERIFY2(table.errors.isEmpty(), qPrintable(table.errors.join(u'\n')));
    for (const brontolex::SpeciesRow &row : table.rows)
        QTest::newRow(qPrintable(u"%1, %2 ft"_s.arg(row.name).arg(row.length_ft))) << row.length_ft;
    for (int length = 0; length <= 99; ++length)
        QTest::newRow(qPrintable(u"%1 ft"_s.arg(length))) << length;
}

void TestPanelPictures::every_length_reaches_a_true_range()
{
    QFETCH(int, length_ft);
    const QString picture = picture_for(length_ft);
    QVERIFY2(!picture.isEmpty(), "no size picture for this length");
    const QString label = labels.value(picture);
    const Feet feet = range_of(label);
    QVERIFY2(feet.from <= length_ft && length_ft <= feet.to, qPrintable(u"%1 says \"%2\""_s.arg(picture, label)));
}

void TestPanelPictures::size_pictures_differ_by_range()
{
    // Pictures of two ranges differ; the pictures of one range are one
    // picture, so a row of one length shows nothing of one animal.
    QHash<QString, QString> by_label;
    for (const QString &name : names_of(brontolex::size_table)) {
        const QString label = labels.value(name);
        QVERIFY2(!label.isEmpty(), qPrintable(name));
        const QByteArray hash = digest(first_run.filePath(name));
        if (by_label.contains(label)) {
            QVERIFY2(digest(first_run.filePath(by_label.value(label))) == hash,
                     qPrintable(u"%1 and %2 both say \"%3\" but differ"_s.arg(name, by_label.value(label), label)));
            continue;
        }
        for (auto other = by_label.cbegin(); other != by_label.cend(); ++other)
            QVERIFY2(digest(first_run.filePath(other.value())) != hash,
                     qPrintable(u"%1 is the same picture as %2"_s.arg(name, other.value())));
        by_label.insert(label, name);
    }
}

void TestPanelPictures::same_bytes_every_run()
{
    const QString change = change_between_runs(QDir(first_run.path()), QDir(second_run.path()), all_names());
    QVERIFY2(change.isEmpty(), qPrintable(change));
}

void TestPanelPictures::refuses_bad_output_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no folder") << QStringList{};
    QTest::newRow("two folders") << QStringList{first_run.filePath(u"a"_s), first_run.filePath(u"b"_s)};
    // A folder cannot be made inside an ordinary file.
    QTest::newRow("folder inside a file")
        << QStringList{first_run.filePath(QString(latin1(brontolex::time_line_picture)) + u"/inside"_s)};
}

void TestPanelPictures::refuses_bad_output()
{
    QFETCH(QStringList, arguments);
    const auto run = run_generator(arguments);
    QVERIFY(run.exit_code > 0);
    QVERIFY2(!run.errors.trimmed().isEmpty(), "the generator failed without a message");
}

void TestPanelPictures::reports_a_picture_it_cannot_write()
{
    // A folder in the place of the last picture it writes: the run must fail
    // and name that picture, not end quietly with one picture missing.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString blocked = latin1(brontolex::size_table.back().picture);
    QVERIFY(QDir(folder.path()).mkdir(blocked));
    const auto run = run_generator({folder.path()});
    QVERIFY(run.exit_code > 0);
    QVERIFY2(run.errors.contains(blocked), qPrintable(run.errors));
}

QTEST_GUILESS_MAIN(TestPanelPictures)
#include "tst_panel_pictures.moc"
