// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/runtime_error.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace brontolex {

namespace {

// A field quoted from a damaged file may hold line breaks or other control
// characters; written as they are they would break the quote over lines (or
// vanish), so the user could not tell what the file holds. Each shows as its
// escape instead, and the sentence stays on one line.
QString visible_controls(const QString &what)
{
    QString shown;
    shown.reserve(what.size());
    for (const QChar c : what) {
        const char16_t u = c.unicode();
        if (u == u'\r')
            shown += u"\\r"_s;
        else if (u == u'\n')
            shown += u"\\n"_s;
        else if (u == u'\t')
            shown += u"\\t"_s;
        else if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            shown += u"\\x%1"_s.arg(int(u), 2, 16, QChar(u'0'));
        else
            shown += c;
    }
    return shown;
}

// The window the user was looking at, so the report sits over it.
QWidget *shown_window()
{
    QWidget *active = QApplication::activeWindow();
    if (active && active->isVisible())
        return active;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

} // namespace

void report_runtime_error(const QString &what)
{
    const QString sentence = visible_controls(what);
    std::fprintf(stderr, "Brontolex: %s\n", qUtf8Printable(sentence));
    std::fflush(stderr);

    // The windows stay in sight, so the user sees where it stopped, but take
    // no more input: no handler may run on the half-written state.
    QWidget *under = shown_window();
    for (QWidget *window : QApplication::topLevelWidgets())
        window->setEnabled(false);

    // Not the window's child: a child of a disabled window is disabled too,
    // and the box must take the answer.
    QMessageBox box(QMessageBox::Critical, u"Brontolex"_s, u"Brontolex has to stop.\n\n%1"_s.arg(sentence),
                    QMessageBox::Ok);
    box.setObjectName(u"runtime_error"_s);
    // A field from the catalogue such as "<b>x</b>" is shown as written.
    box.setTextFormat(Qt::PlainText);
    if (under) {
        box.adjustSize();
        box.move(under->frameGeometry().center() - box.rect().center());
        box.winId();
        if (QWindow *handle = box.windowHandle())
            handle->setTransientParent(under->windowHandle());
    }
    box.exec();

    std::fflush(stdout);
    std::_Exit(1);
}

} // namespace brontolex
