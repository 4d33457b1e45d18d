// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under every start-up figure: a Qt Widgets program that shows one
// empty window the size of the program's design and does nothing else.

#include "first_frame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 445);
    window.show();
    brontolex::bench::FirstFrame first_frame(argc, argv, &window);
    return QApplication::exec();
}
