// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brontolex"));
    QGuiApplication::setDesktopFileName(QStringLiteral(BRONTOLEX_DESKTOP_ID));
    // The returned program is held in a local so it stays alive until exec() returns and the event
    // loop ends.
    const auto program = brontolex::start_program(QApplication::applicationDirPath());
    return QApplication::exec();
}
