// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real program for a given program folder and plays a list of
// user actions on it, one event-loop turn apart, so tests can watch what a
// whole process does: its exit status and what it reports.
//
//   brontolex_driver FOLDER [ACTION...]
//     click:NAME       click the button with that design name
//     choose:NAME:N    choose entry N of the list with that design name
//     trigger:NAME     choose the menu command with that design name
//     libraries        print whether Qt Multimedia and Qt's image plugins are
//                      loaded yet
//     wait:MS          let MS milliseconds pass before the next action
//
// A message box is answered a little while after it shows. When it shows, the
// driver prints "message: <text>", "caption: <window title>", the design
// names of the other windows still shown, of those that still take input and
// of those the box sits over ("none" for none), whether the box takes input
// and whether it shows its text as plain text, and each caption of the main
// window behind it ("behind: text_time= LJ", line breaks as "\n"); just before
// it presses OK it prints "answered", so a test sees that the program was
// still there, waiting for the answer. After the last action the driver
// prints "done" and ends with status 0.

#include "browser/main_window_controller.h"
#include "browser/program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int answer_delay_ms = 300;

// What the handler that failed had written before the report stopped it.
void print_captions_behind()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() != u"dino")
            continue;
        const auto print = [](const QObject *control, QString text) {
            text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
            std::printf("behind: %s=%s\n", qUtf8Printable(control->objectName()), qUtf8Printable(text));
        };
        for (const QLabel *label : window->findChildren<QLabel *>())
            print(label, label->text());
        for (const QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
            print(box, box->toPlainText());
    }
}

class AnswerMessageBoxes : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                std::printf("message: %s\n", qUtf8Printable(box->text()));
                // The windows stay in sight behind the report, but none of
                // them may take input while it waits; it sits over the one
                // the user was looking at.
                QStringList shown, enabled, under;
                const QPoint box_centre = box->frameGeometry().center();
                for (QWidget *window : QApplication::topLevelWidgets()) {
                    if (window == box || !window->isVisible())
                        continue;
                    shown << window->objectName();
                    if (window->isEnabled())
                        enabled << window->objectName();
                    if (window->frameGeometry().contains(box_centre))
                        under << window->objectName();
                }
                const auto names = [](const QStringList &list) {
                    return list.isEmpty() ? QStringLiteral("none") : list.join(u' ');
                };
                std::printf("windows shown behind it: %s\n", qUtf8Printable(names(shown)));
                std::printf("windows taking input: %s\n", qUtf8Printable(names(enabled)));
                std::printf("box over: %s\n", qUtf8Printable(names(under)));
                std::printf("box takes input: %s\n", box->isEnabled() ? "yes" : "no");
                // Text from a damaged file shows as written, never as markup.
                std::printf("text format: %s\n", box->textFormat() == Qt::PlainText ? "plain" : "markup");
                std::printf("caption: %s\n", qUtf8Printable(box->windowTitle()));
                print_captions_behind();
                std::fflush(stdout);
                // Long enough for a program that does not wait to be gone.
                QTimer::singleShot(answer_delay_ms, box, [box] {
                    std::printf("answered\n");
                    std::fflush(stdout);
                    box->accept();
                });
            }
        }
        return false;
    }
};

// The named control in whichever of the program's windows holds it.
template <typename Control> Control *find_control(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *control = window->findChild<Control *>(name))
            return control;
    }
    return nullptr;
}

void run_action(const QString &action)
{
    const QStringList part = action.split(u':');
    if (part.value(0) == u"click") {
        if (auto *button = find_control<QAbstractButton>(part.value(1)))
            return button->click();
    } else if (part.value(0) == u"choose") {
        if (auto *list = find_control<QComboBox>(part.value(1))) {
            const int index = part.value(2).toInt();
            list->setCurrentIndex(index);
            Q_EMIT list->activated(index);
            return;
        }
    } else if (part.value(0) == u"trigger") {
        if (auto *command = find_control<QAction>(part.value(1)))
            return command->trigger();
    } else if (action == u"libraries") {
        QFile maps(QStringLiteral("/proc/self/maps"));
        const QByteArray mapped = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
        std::printf("Qt Multimedia loaded: %s\n", mapped.contains("libQt6Multimedia.so") ? "yes" : "no");
        std::printf("image plugins loaded: %s\n", mapped.contains("/imageformats/") ? "yes" : "no");
        std::fflush(stdout);
        return;
    }
    std::fprintf(stderr, "driver: cannot %s\n", qUtf8Printable(action));
    std::exit(2);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AnswerMessageBoxes answer;
    app.installEventFilter(&answer);
    if (argc < 2)
        return 2;

    QStringList actions;
    for (int i = 2; i < argc; ++i)
        actions << QString::fromLocal8Bit(argv[i]);

    const auto program = brontolex::start_program(QString::fromLocal8Bit(argv[1]));

    std::function<void()> next = [&] {
        if (actions.isEmpty()) {
            std::printf("done\n");
            std::fflush(stdout);
            QApplication::exit(0);
            return;
        }
        const QString action = actions.takeFirst();
        int wait_ms = 0;
        if (action.startsWith(u"wait:"))
            wait_ms = action.mid(5).toInt();
        else
            run_action(action);
        QTimer::singleShot(wait_ms, &app, next);
    };
    QTimer::singleShot(0, &app, next);
    return QApplication::exec();
}
