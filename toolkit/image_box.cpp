// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace brontolex {

// The grey frame that follows the mouse while a box is dragged. It lies over
// everything in the window and never takes the mouse itself.
class DragOutline : public QWidget
{
public:
    // Parented to the top-level window rather than to the box, so the outline can travel over
    // sibling widgets without being clipped to the box's own rectangle.
    explicit DragOutline(QWidget *parent)
        : QWidget(parent)
    {
        // Mouse events pass through the outline, so moves and the release keep reaching the
        // ImageBox that took the press.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPen pen(QColor(0x80, 0x80, 0x80), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // The 2-pixel pen is centred on the path, so pulling the rectangle in by one pixel keeps
        // the whole stroke inside the widget.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

ImageBox::ImageBox(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

ImageBox::~ImageBox()
{
    // The outline belongs to the window, not to the box, so without this it would stay on screen
    // after the box is gone.
    end_drag();
}

void ImageBox::set_picture(const QPixmap &picture)
{
    picture_ = picture;
    // The border adds one pixel on each side, so a 100x50 picture makes a bordered box 102x52; a
    // stretched box keeps its size.
    if (!picture_.isNull() && !stretched_) {
        const int border = bordered_ ? 2 : 0;
        resize(picture_.deviceIndependentSize().toSize() + QSize(border, border));
    }
    update();
}

void ImageBox::set_bordered(bool bordered)
{
    bordered_ = bordered;
    update();
}

void ImageBox::set_stretched(bool stretched)
{
    stretched_ = stretched;
    update();
}

void ImageBox::set_focus_frame(bool on)
{
    focus_frame_ = on;
    update();
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int inset = bordered_ ? 1 : 0;
    // A bordered box draws its picture one pixel in, so the 1-pixel black border frames it rather
    // than covering it.
    if (!picture_.isNull() && stretched_)
        painter.drawPixmap(rect().adjusted(inset, inset, -inset, -inset), picture_);
    else if (!picture_.isNull())
        painter.drawPixmap(inset, inset, picture_);
    if (bordered_) {
        painter.setPen(Qt::black);
        // drawRect with a 1-pixel pen covers one pixel more than the rectangle, hence the -1 on
        // the right and bottom.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (focus_frame_ && hasFocus()) {
        // Four pixels wide inside the edge: thick enough to find at a glance
        // on any card back, and the box's own border stays drawn round it.
        constexpr int width = 4;
        QPen pen(QColor(0xFF, 0xFF, 0x00), width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the path: with a border, edge is 1 + 2 = 3, so the 4-pixel stroke
        // fills pixels 1 to 4 just inside the border.
        const int edge = inset + width / 2;
        painter.drawRect(QRectF(rect()).adjusted(edge, edge, -edge, -edge));
    }
}

void ImageBox::mousePressEvent(QMouseEvent *event)
{
    if (!drag_mode_ || event->button() != Qt::LeftButton || !isEnabled()) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Drops any outline left by an earlier press whose release never arrived, so only one outline
    // exists at a time.
    end_drag();
    outline_ = new DragOutline(window());
    outline_->setGeometry(QRect(mapTo(window(), QPoint(0, 0)), size()));
    outline_->show();
    outline_->raise();
    // The box itself never moves, so the offset from this press point alone decides where the
    // outline goes.
    drag_origin_ = event->globalPosition().toPoint();
    event->accept();
}

void ImageBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!outline_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint delta = event->globalPosition().toPoint() - drag_origin_;
    outline_->move(mapTo(window(), QPoint(0, 0)) + delta);
    event->accept();
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!outline_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    end_drag();
    event->accept();
}

void ImageBox::end_drag()
{
    // Deleting through a QPointer that is already null does nothing, and the QPointer clears
    // itself, so dragging() reads false afterwards.
    delete outline_.data();
}

} // namespace brontolex

#include "moc_image_box.cpp"
