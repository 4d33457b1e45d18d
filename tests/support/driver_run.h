// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole program in a process of its own, through the driver
// (support/driver.cpp), for the suites that watch what a process does.
// Each suite gets the driver's path as BRONTOLEX_DRIVER.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace brontolex::test {

struct DriverRun
{
    bool finished = false; // within the time allowed
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

// Runs the driver on a program folder with a list of actions.
inline DriverRun run_driver(const QString &folder, const QStringList &actions)
{
    QProcess driver;
    driver.start(QStringLiteral(BRONTOLEX_DRIVER), QStringList{folder} + actions);
    DriverRun run;
    run.finished = driver.waitForFinished(30000);
    run.status = driver.exitStatus();
    run.code = driver.exitCode();
    run.out = QString::fromUtf8(driver.readAllStandardOutput());
    run.err = QString::fromUtf8(driver.readAllStandardError());
    return run;
}

} // namespace brontolex::test
