#include "browser/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brontolex"));
    const auto program = brontolex::start_program(QApplication::applicationDirPath());
    return QApplication::exec();
}
