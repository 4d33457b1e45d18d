// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue_fixture.h"
#include "driver_run.h"
#include "program_folder.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace brontolex::test;

// Runs the whole program in a process of its own, so the failures that end
// it can be watched: the exit status, the report on standard error and the
// message box shown to the player.
class TestRuntimeErrors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void program_ends_data();
    void program_ends();
};

void TestRuntimeErrors::program_ends_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("report"); // empty: nothing reported
    QTest::addColumn<bool>("finished_actions");
    // Captions of the main window the report must find as the failing
    // handler left them.
    QTest::addColumn<QStringList>("behind");

    // Record 2 of the fixture, as the captions write it.
    const QString name = u"Dino 02"_s.leftJustified(18);
    const QStringList record_2_shown{u"behind: text_name="_s + name, u"behind: Text7= "_s + name,
                                     u"behind: text_length= Length=  2 Feet"_s};

    QTest::newRow("browsing works") << u"good"_s << QStringList{u"click:right"_s, u"click:left"_s, u"choose:Combo1:3"_s}
                                    << 0 << QString() << true << QStringList();
    QTest::newRow("missing catalogue") << u"no catalogue"_s << QStringList{} << 1 << u"dino.txt cannot be opened"_s
                                       << false << QStringList();
    QTest::newRow("short catalogue") << u"short catalogue"_s << QStringList{} << 1 << u"holds only 18396 characters"_s
                                     << false << QStringList();
    // The arrow looks the period up before it moves the markers; the list
    // search leaves the raw code until after them, so it still shows.
    QTest::newRow("marker of three spaces")
        << u"blank marker"_s << QStringList{u"click:right"_s} << 1 << u"first map position of record 2"_s << false
        << record_2_shown + QStringList{u"behind: text_time= LATE JURASSIC"_s};
    QTest::newRow("marker of three spaces, found by the list")
        << u"blank marker"_s << QStringList{u"choose:Combo1:1"_s} << 1 << u"first map position of record 2"_s << false
        << record_2_shown + QStringList{u"behind: text_time= LJ"_s};
    // The quoted field stays on the report's one line: its line break shows
    // as written in the file.
    QTest::newRow("marker holding a line break")
        << u"line break marker"_s << QStringList{u"click:right"_s} << 1
        << u"first map position of record 2 in dino.txt is not a number: \"\\r\\n \"."_s << false << QStringList();
    QTest::newRow("missing species picture")
        << u"missing picture"_s << QStringList{u"click:right"_s} << 1 << u"anch.bmp"_s << false << QStringList();
    QTest::newRow("species picture that is no picture")
        << u"broken picture"_s << QStringList{u"click:right"_s} << 1 << u"anch.bmp"_s << false << QStringList();
    QTest::newRow("Exit ends the program at once")
        << u"good"_s << QStringList{u"trigger:exit"_s, u"click:right"_s} << 0 << QString() << false << QStringList();
}

void TestRuntimeErrors::program_ends()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, actions);
    QFETCH(int, exit_code);
    QFETCH(QString, report);
    QFETCH(bool, finished_actions);
    QFETCH(QStringList, behind);

    ProgramFolder folder;
    folder.write_species_pictures();
    folder.write_catalogue(catalogue_bytes([&](int r, FixtureRecord &record) {
        if (fixture == u"blank marker" && r == 2)
            record.marker1_y = "   ";
        if (fixture == u"line break marker" && r == 2)
            record.marker1_y = "\r\n ";
    }));
    if (fixture == u"no catalogue")
        folder.remove(QStringLiteral("dino.txt"));
    if (fixture == u"short catalogue")
        folder.write_catalogue(catalogue_bytes().left(18396));
    if (fixture == u"missing picture")
        folder.remove(QStringLiteral("anch.bmp"));
    if (fixture == u"broken picture")
        folder.write(QStringLiteral("anch.bmp"), "BM this is not a picture");

    const DriverRun run = run_driver(folder.path(), actions);
    QVERIFY(run.finished);
    const QString &out = run.out;
    const QString &err = run.err;

    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.code, exit_code);
    QCOMPARE(out.contains(u"done"), finished_actions);
    if (report.isEmpty()) {
        QVERIFY2(!out.contains(u"message:"), qPrintable(out));
    } else {
        // Said on standard error and in the message box, before the end.
        QVERIFY2(err.contains(report), qPrintable(err));
        QVERIFY2(out.contains(u"message: Brontolex has to stop."), qPrintable(out));
        QVERIFY2(out.contains(report), qPrintable(out));
        // The main window stays in sight under the box but takes no input,
        // so no handler goes on behind the report.
        QVERIFY2(out.contains(u"windows shown behind it: dino\n"), qPrintable(out));
        QVERIFY2(out.contains(u"windows taking input: none\n"), qPrintable(out));
        QVERIFY2(out.contains(u"box over: dino\n"), qPrintable(out));
        QVERIFY2(out.contains(u"box takes input: yes\n"), qPrintable(out));
        QVERIFY2(out.contains(u"text format: plain\n"), qPrintable(out));
        // The box is the program's own, and the program ends only after the
        // player answered it: the driver answers late, and the last thing
        // the process said is that answer.
        const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.contains(u"caption: Brontolex"_s), qPrintable(out));
        QCOMPARE(lines.count(u"answered"_s), 1);
        QCOMPARE(lines.last(), u"answered"_s);
        QVERIFY(lines.indexOf(u"answered"_s) > lines.indexOf(u"caption: Brontolex"_s));
        for (const QString &caption : behind)
            QVERIFY2(lines.contains(caption), qPrintable(caption + u"\n---\n"_s + out));
    }
}

QTEST_GUILESS_MAIN(TestRuntimeErrors)
#include "tst_runtime_errors.moc"
