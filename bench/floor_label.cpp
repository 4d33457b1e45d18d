// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a window with text: the bare window holding one label in the
// design font, so the font database's first load and the first text layout
// are paid here as in the program.

#include "first_frame.h"
#include "toolkit/design_font.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    brontolex::install_font_substitutes();
    QWidget window;
    window.resize(640, 445);
    auto *label = new QLabel(QStringLiteral("Tyrannosaurus Rex"), &window);
    label->setFont(brontolex::design_font(12));
    label->move(20, 20);
    window.show();
    brontolex::bench::FirstFrame first_frame(argc, argv, &window);
    return QApplication::exec();
}
