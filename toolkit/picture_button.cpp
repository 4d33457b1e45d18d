// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/picture_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace brontolex {

namespace {

constexpr QColor focus_frame_colour{0xFF, 0xFF, 0x00};

} // namespace

PictureButton::PictureButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureButton::set_picture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

QSize PictureButton::sizeHint() const
{
    return picture_.isNull() ? QSize(60, 22) : picture_.deviceIndependentSize().toSize() + QSize(4, 4);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect face = rect();
    const bool sunken = isDown();
    // Pressing pushes the picture and caption one pixel down and to the right.
    const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);

    painter.fillRect(face, palette().button());
    if (!picture_.isNull()) {
        QRect target(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
        target.moveCenter(face.center());
        painter.drawPixmap(target.topLeft() + shift, picture_);
    }

    // Two-pixel bevel: light from the top left, shadow at the bottom right.
    const QColor outer_light = sunken ? QColor(0x40, 0x40, 0x40) : QColor(0xFF, 0xFF, 0xFF);
    const QColor inner_light = sunken ? QColor(0x80, 0x80, 0x80) : QColor(0xE0, 0xE0, 0xE0);
    const QColor outer_shadow = sunken ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x20, 0x20, 0x20);
    const QColor inner_shadow = sunken ? QColor(0xE0, 0xE0, 0xE0) : QColor(0x80, 0x80, 0x80);
    const int r = face.right();
    const int b = face.bottom();
    painter.setPen(outer_light);
    painter.drawLine(0, 0, r - 1, 0);
    painter.drawLine(0, 0, 0, b - 1);
    painter.setPen(inner_light);
    painter.drawLine(1, 1, r - 2, 1);
    painter.drawLine(1, 1, 1, b - 2);
    painter.setPen(outer_shadow);
    painter.drawLine(0, b, r, b);
    painter.drawLine(r, 0, r, b);
    painter.setPen(inner_shadow);
    painter.drawLine(1, b - 1, r - 1, b - 1);
    painter.drawLine(r - 1, 1, r - 1, b - 1);

    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(face.translated(shift), Qt::AlignCenter | Qt::TextSingleLine, text());
    }

    // Drawn on focus alone: the style's dotted rectangle waits for a Tab
    // and is too faint to find on the brown arrows and the grey rocks.
    if (hasFocus()) {
        QPen pen(focus_frame_colour, 2);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHint(QPainter::Antialiasing);
        // Inside the two-pixel bevel, the pen's two pixels on rows 3 and 4.
        painter.drawRoundedRect(QRectF(face).adjusted(4, 4, -4, -4), 3, 3);
    }
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // A push button clicks at once on Enter; so does this one. Holding the
    // key down clicks once, as holding Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace brontolex

#include "moc_picture_button.cpp"
