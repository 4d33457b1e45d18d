// SPDX-License-Identifier: GPL-3.0-or-later
#include "match_fixture.h"

#include "catalogue/lookup.h"
#include "match/match_window.h"
#include "toolkit/image_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

namespace brontolex::test {

using namespace Qt::StringLiterals;

// Each call is logged and counted, so file_path sees 0 for the first file asked for, then 1, and
// so on. Without file_path, every name is looked up directly in folder_.
QString RecordingHost::program_file(const QString &name) const
{
    log_ << u"file:"_s + name;
    const int n = files_asked_++;
    return file_path ? file_path(name, n) : folder_ + u'/' + name;
}

// The probe runs before the count moves on, so it sees 0 at the first read. The value returned
// then advances: with a step of 250 the reads give 0, 250, 500 and so on.
qint64 SteppingClock::milliseconds()
{
    if (probe_)
        probe_(reads_);
    ++reads_;
    const qint64 now = now_;
    now_ += step_;
    return now;
}

ModalAnswerer::ModalAnswerer(int button, QStringList &log, std::function<void(QMessageBox *)> seen)
    : button_(button)
    , log_(log)
    , seen_(std::move(seen))
{
    // Polled rather than timed once: the box may be shown well after the
    // click that asks for it started.
    connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::look);
    poll_.start(5);
}

// Only a visible message box that is the active modal widget is answered. Stopping the poll first
// means each box is answered once, and seen_ runs while the box is still open.
void ModalAnswerer::look()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    poll_.stop();
    answered_ = true;
    if (seen_)
        seen_(box);
    log_ << (button_ == QMessageBox::Yes ? u"answer:Yes"_s : u"answer:No"_s);
    // Clicking the button ends the box's own event loop; the button must be one of the box's
    // standard buttons.
    box->button(QMessageBox::StandardButton(button_))->click();
}

FixturePictures::FixturePictures()
{
    // A constructor cannot hand a failure back, and no test means anything
    // without its pictures.
    bool written = true;
    for (const CardRow &row : card_table)
        written &= write(path(), latin1(row.picture), QSize(80, 60), face_colour(row.card));
    written &= write(path(), QStringLiteral("back.bmp"), QSize(80, 60), back_colour());
    if (!written)
        qFatal("FixturePictures: cannot write the pictures into %s", qPrintable(path()));
    // This replaces the whole "match" search path, so a window made afterwards finds its pictures
    // only in this folder.
    QDir::setSearchPaths(QStringLiteral("match"), {path()});
}

QColor FixturePictures::face_colour(Card card)
{
    // Each card index lies 40 degrees of hue from the next. Taking rgb() turns the colour into an
    // RGB one, so it compares equal to a pixel read back from the saved picture.
    return QColor(QColor::fromHsv(int(card_index(card)) * 40, 200, 220).rgb());
}

bool FixturePictures::write(const QString &folder, const QString &name, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(folder + u'/' + name, "BMP");
}

bool FixturePictures::write_bytes(const QString &name, const QByteArray &bytes)
{
    QFile file(path() + u'/' + name);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QColor picture_colour(const ImageBox *box)
{
    const QPixmap picture = box->picture();
    // Reads the stored picture, not what the box paints, so stretching and the border do not
    // change the result.
    return picture.isNull() ? QColor() : picture.toImage().pixelColor(0, 0);
}

void click(ImageBox *box)
{
    QWidget *window = box->window();
    // The point is mapped into the window's coordinates and sent to its native window, so whatever
    // widget is on top at that point gets the click.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, box->mapTo(window, box->rect().center()));
}

void click(MatchWindow &form, Card card, int index)
{
    click(form.card(card, index));
}

} // namespace brontolex::test
