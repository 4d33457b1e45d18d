// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, measured like the floors: start_program on the
// program folder (by default the build's), as main() does, then the main
// window's first frame.
//
//   bench_brontolex_start --first-frame [program folder]

#include "browser/program.h"
#include "first_frame.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brontolex"));
    QString folder = QStringLiteral(BRONTOLEX_PROGRAM_DIR);
    for (const QString &argument : QApplication::arguments().mid(1)) {
        if (!argument.startsWith(u'-'))
            folder = argument;
    }
    const auto program = brontolex::start_program(folder);
    brontolex::bench::FirstFrame first_frame(argc, argv, program->main_window());
    return QApplication::exec();
}
