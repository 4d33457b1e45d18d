// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace brontolex::test {

// What a generator run by the build said when a test ran it by hand.
struct ToolRun
{
    int exit_code = -1; // -1: it did not finish, or crashed
    QString errors;     // its standard error
};

inline ToolRun run_tool(const QString &program, const QStringList &arguments, int timeout_ms = 120'000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeout_ms) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace brontolex::test
