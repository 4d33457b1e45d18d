// SPDX-License-Identifier: GPL-3.0-or-later
#include "match_fixture.h"

#include <QProcess>
#include <QTest>

using namespace brontolex::test;
using namespace Qt::StringLiterals;

// A card-back file that cannot be read ends the program; the match window
// runs in a process of its own so the end can be watched.
class TestMatchFailures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void card_back_file_data();
    void card_back_file();
};

// Each row names a Card Back command, says how the folder is spoiled for it and gives what the
// child must then show. Trees reads card1.bmp, Triceratops reads card2.bmp and Spitter reads
// card4.bmp, so each row spoils only the file its own command reads.
void TestMatchFailures::card_back_file_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("report"); // empty: nothing reported

    QTest::newRow("a card back that can be read") << u"cardtree"_s << u"good"_s << 0 << QString();
    QTest::newRow("missing card2.bmp") << u"cardtri"_s << u"missing"_s << 1 << u"card2.bmp"_s;
    // The bytes begin like a bitmap file but hold no picture, so the file exists and opens yet
    // cannot be decoded.
    QTest::newRow("card4.bmp that is no picture") << u"cardspit"_s << u"broken"_s << 1 << u"card4.bmp"_s;
}

void TestMatchFailures::card_back_file()
{
    QFETCH(QString, command);
    QFETCH(QString, fixture);
    QFETCH(int, exit_code);
    QFETCH(QString, report);

    FixturePictures pictures; // the faces and the design back, in their own folder
    // The three back files go beside the faces, because the child gets this one folder both for
    // its pictures and as its host's program folder.
    for (const QString &file : {u"card1.bmp"_s, u"card2.bmp"_s, u"card4.bmp"_s})
        QVERIFY(FixturePictures::write(pictures.path(), file, QSize(80, 60), Qt::darkCyan));
    if (fixture == u"missing")
        QVERIFY(QFile::remove(pictures.path() + u"/card2.bmp"_s));
    if (fixture == u"broken")
        QVERIFY(pictures.write_bytes(u"card4.bmp"_s, "BM this is not a picture"));

    QProcess child;
    child.start(QStringLiteral(MATCH_CHILD), {pictures.path(), command});
    // A child that hangs fails here after 30 seconds instead of stalling the run.
    QVERIFY(child.waitForFinished(30000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());

    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // The child's own code ends only with 0 or 2, so a 1 shows that the end came from the window's
    // side.
    QCOMPARE(child.exitCode(), exit_code);
    // "done" is printed only after trigger() returns, so it appears only in runs that the failure
    // did not end.
    QCOMPARE(out.contains(u"done"), report.isEmpty());
    if (report.isEmpty()) {
        QVERIFY2(!out.contains(u"message:"), qPrintable(out));
        // All 16 backs, two per card, take the new picture when the file can be read.
        QVERIFY2(out.contains(u"backs changed: 16"), qPrintable(out));
    } else {
        QVERIFY2(err.contains(report), qPrintable(err));
        QVERIFY2(out.contains(u"message: Brontolex has to stop."), qPrintable(out));
        QVERIFY2(out.contains(report), qPrintable(out));
        // No back had changed yet when the message showed.
        QVERIFY2(out.contains(u"backs changed: 0"), qPrintable(out));
    }
}

int run_match_failure_tests(int argc, char **argv)
{
    TestMatchFailures tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "match_failure_tests.moc"
