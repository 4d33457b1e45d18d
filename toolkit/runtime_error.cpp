#include "toolkit/runtime_error.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace brontolex {

void report_runtime_error(const QString &what)
{
    std::fprintf(stderr, "Brontolex: %s\n", qUtf8Printable(what));
    std::fflush(stderr);

    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();

    QMessageBox box(QMessageBox::Critical, QStringLiteral("Brontolex"),
                    QStringLiteral("Brontolex has to stop.\n\n%1").arg(what), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("runtime_error"));
    box.exec();

    // The failure happened in the middle of a handler that cannot go on, so
    // leave at once: no further handler may run on half-written state.
    std::fflush(stdout);
    std::_Exit(1);
}

} // namespace brontolex
