// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_pictures.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The build runs this without a display; lettering still needs a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: make_design_pictures <output folder>\n");
        return 2;
    }
    return brontolex::write_design_pictures(arguments.at(1)) ? 0 : 1;
}
