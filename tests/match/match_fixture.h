// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/cards.h"
#include "match/match_host.h"
#include "match/pause_clock.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

class QMessageBox;

namespace brontolex {
class ImageBox;
class MatchWindow;
} // namespace brontolex

namespace brontolex::test {

// The host the match window talks to, writing down what it was asked for in
// one log shared with the rest of a test: "file:card2.bmp", "play:win.wav",
// "maximise".
class RecordingHost : public MatchHost
{
public:
    RecordingHost(QString folder, QStringList &log)
        : folder_(std::move(folder))
        , log_(log)
    { }

    QString program_file(const QString &name) const override;
    void play_wave(const QString &file_name) override { log_ << QStringLiteral("play:") + file_name; }
    void maximise_main_window() override { log_ << QStringLiteral("maximise"); }

    // When set, the path handed out for the n-th file asked for (from 0).
    std::function<QString(const QString &name, int n)> file_path;

private:
    QString folder_;
    QStringList &log_;
    mutable int files_asked_ = 0;
};

// A pause clock that moves on by `step` ms each time it is read, and lets a
// test look in (or act) from inside the pause at every read.
class SteppingClock : public PauseClock
{
public:
    explicit SteppingClock(qint64 step, std::function<void(int read)> probe = {})
        : step_(step)
        , probe_(std::move(probe))
    { }
    qint64 milliseconds() override;

private:
    qint64 now_ = 0;
    qint64 step_;
    int reads_ = 0;
    std::function<void(int)> probe_;
};

// Answers the next modal message box with `button` as soon as it is shown,
// after writing "answer:Yes" / "answer:No" to the log and calling `seen`
// with the box.
class ModalAnswerer : public QObject
{
public:
    ModalAnswerer(int button, QStringList &log, std::function<void(QMessageBox *)> seen = {});
    bool answered() const { return answered_; }

private:
    void look();

    int button_;
    QStringList &log_;
    std::function<void(QMessageBox *)> seen_;
    QTimer poll_;
    bool answered_ = false;
};

// The pictures a test window shows, written small into a folder of their own
// and put in front of the window's picture search path: each face and the
// design back a plain colour of its own.
class FixturePictures
{
public:
    FixturePictures();
    QString path() const { return dir_.path(); }
    static QColor face_colour(Card card);
    static QColor back_colour() { return QColor(0x40, 0x20, 0x10); }
    // Writes a picture of one colour into `folder`; false if it cannot.
    [[nodiscard]] static bool write(const QString &folder, const QString &name, QSize size, QColor colour);
    [[nodiscard]] bool write_bytes(const QString &name, const QByteArray &bytes);

private:
    QTemporaryDir dir_;
};

// The colour of the top-left pixel of a box's picture; invalid for no picture.
QColor picture_colour(const ImageBox *box);

// A left click in the middle of a box, through the window as the player
// makes it: it lands on whatever lies on top there.
void click(ImageBox *box);
void click(MatchWindow &form, Card card, int index);

} // namespace brontolex::test
