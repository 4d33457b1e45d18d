// SPDX-License-Identifier: GPL-3.0-or-later
// A match window alone in a process, for the failures that end the program:
//
//   match_child FOLDER MENU_ITEM
//
// FOLDER holds the card-back files and the window's pictures. The child
// opens the window, chooses the menu command with that design name, prints
// "done" and ends with status 0. A message box is answered as soon as it
// shows; its text is printed first as "message: <text>", then how many backs
// show another picture than before the command, "backs changed: N".

#include "catalogue/cards.h"
#include "match/match_window.h"
#include "toolkit/image_box.h"

#include "match_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>

using namespace brontolex;
using namespace Qt::StringLiterals;

namespace {

QList<qint64> back_pictures(const MatchWindow &form);

int backs_changed(const MatchWindow &form, const QList<qint64> &before)
{
    const QList<qint64> now = back_pictures(form);
    int changed = 0;
    for (qsizetype b = 0; b < now.size(); ++b)
        changed += now[b] != before[b];
    return changed;
}

QList<qint64> back_pictures(const MatchWindow &form)
{
    QList<qint64> keys;
    for (const CardRow &row : card_table) {
        for (int back = 2; back <= 3; ++back)
            keys << form.card(row.card, back)->picture().cacheKey();
    }
    return keys;
}

class AnswerMessageBoxes : public QObject
{
public:
    QPointer<MatchWindow> form;
    QList<qint64> backs_before;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (event->type() == QEvent::Show && box) {
            std::printf("message: %s\n", qUtf8Printable(box->text()));
            std::printf("backs changed: %d\n", form ? backs_changed(*form, backs_before) : -1);
            std::fflush(stdout);
            QTimer::singleShot(0, box, &QDialog::accept);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString item = QString::fromLocal8Bit(argv[2]);
    QDir::setSearchPaths(u"match"_s, {folder});

    // The files beside the program are those in FOLDER; what the window asks
    // of its host is not looked at here.
    QStringList asked;
    test::RecordingHost host(folder, asked);
    auto *form = new MatchWindow(host);
    form->open();
    AnswerMessageBoxes answer;
    answer.form = form;
    answer.backs_before = back_pictures(*form);
    app.installEventFilter(&answer);

    QTimer::singleShot(0, &app, [&] {
        auto *command = form->findChild<QAction *>(item);
        if (!command) {
            std::fprintf(stderr, "match_child: no command %s\n", qUtf8Printable(item));
            QApplication::exit(2);
            return;
        }
        command->trigger();
        std::printf("backs changed: %d\n", backs_changed(*form, answer.backs_before));
        std::printf("done\n");
        std::fflush(stdout);
        QApplication::exit(0);
    });
    return QApplication::exec();
}
