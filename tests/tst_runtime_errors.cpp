#include "catalogue_fixture.h"
#include "program_folder.h"

#include <QProcess>
#include <QTest>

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

    QTest::newRow("browsing works") << "good" << QStringList{"click:right", "click:left", "choose:Combo1:3"} << 0
                                    << QString() << true;
    QTest::newRow("missing catalogue") << "no catalogue" << QStringList{} << 1 << "dino.txt cannot be opened"
                                       << false;
    QTest::newRow("short catalogue") << "short catalogue" << QStringList{} << 1 << "holds only 18396 characters"
                                     << false;
    QTest::newRow("marker of three spaces") << "blank marker" << QStringList{"click:right"} << 1
                                            << "marker1_y of record 2" << false;
    QTest::newRow("marker of three spaces, found by the list")
        << "blank marker" << QStringList{"choose:Combo1:1"} << 1 << "marker1_y of record 2" << false;
    QTest::newRow("missing species picture") << "missing picture" << QStringList{"click:right"} << 1
                                             << "anch.bmp" << false;
    QTest::newRow("species picture that is no picture") << "broken picture" << QStringList{"click:right"} << 1
                                                        << "anch.bmp" << false;
    QTest::newRow("Exit ends the program at once") << "good" << QStringList{"trigger:exit", "click:right"} << 0
                                                   << QString() << false;
}

void TestRuntimeErrors::program_ends()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, actions);
    QFETCH(int, exit_code);
    QFETCH(QString, report);
    QFETCH(bool, finished_actions);

    ProgramFolder folder;
    folder.write_species_pictures();
    folder.write_catalogue(catalogue_bytes([&](int r, FixtureRecord &record) {
        if (fixture == u"blank marker" && r == 2)
            record.marker1_y = "   ";
    }));
    if (fixture == u"no catalogue")
        folder.remove(QStringLiteral("dino.txt"));
    if (fixture == u"short catalogue")
        folder.write_catalogue(catalogue_bytes().left(18396));
    if (fixture == u"missing picture")
        folder.remove(QStringLiteral("anch.bmp"));
    if (fixture == u"broken picture")
        folder.write(QStringLiteral("anch.bmp"), "BM this is not a picture");

    QProcess program;
    program.start(QStringLiteral(BRONTOLEX_DRIVER), QStringList{folder.path()} + actions);
    QVERIFY(program.waitForFinished(30000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exit_code);
    QCOMPARE(out.contains(u"done"), finished_actions);
    if (report.isEmpty()) {
        QVERIFY2(!out.contains(u"message:"), qPrintable(out));
    } else {
        // Said on standard error and in the message box, before the end.
        QVERIFY2(err.contains(report), qPrintable(err));
        QVERIFY2(out.contains(u"message: Brontolex has to stop."), qPrintable(out));
        QVERIFY2(out.contains(report), qPrintable(out));
        QVERIFY2(out.contains(u"windows shown behind it: 0"), qPrintable(out));
    }
}

QTEST_GUILESS_MAIN(TestRuntimeErrors)
#include "tst_runtime_errors.moc"
