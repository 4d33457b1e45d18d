// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace brontolex {

// A box that shows a picture at the picture's own size, its top-left corner
// fixed: giving it a picture makes the box take the picture's size (plus the
// border, if it has one). A stretched box keeps its own size instead and
// scales any picture to fill it inside the border. In drag mode a press
// starts dragging a grey outline of the box around the window; releasing the
// button drops nothing. A box that takes the keyboard focus can wear a thick
// yellow frame while it has it, so a player using the keys sees where they are.
class ImageBox : public QWidget
{
    Q_OBJECT

public:
    explicit ImageBox(QWidget *parent = nullptr);
    ~ImageBox() override;

    void set_picture(const QPixmap &picture);
    QPixmap picture() const { return picture_; }

    void set_bordered(bool bordered);
    bool bordered() const { return bordered_; }

    void set_stretched(bool stretched);
    bool stretched() const { return stretched_; }

    void set_focus_frame(bool on);
    bool focus_frame() const { return focus_frame_; }

    void set_drag_mode(bool on) { drag_mode_ = on; }
    bool drag_mode() const { return drag_mode_; }
    bool dragging() const { return outline_ != nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void end_drag();

    QPixmap picture_;
    bool bordered_ = false;
    bool stretched_ = false;
    bool drag_mode_ = false;
    bool focus_frame_ = false;
    QPointer<QWidget> outline_; // the grey frame that follows the mouse
    QPoint drag_origin_;
};

} // namespace brontolex
