// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace brontolex {

// A raised three-dimensional button face showing a picture, with an optional
// caption written centred over it. It behaves like a push button: mouse,
// Space key, focus and the clicked() signal all come from QAbstractButton;
// Enter and Return click it too, as they click a push button. The focused
// button always wears a bright frame, not only after a Tab: a child using
// the keys has to see where they are from the first moment.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent = nullptr);

    void set_picture(const QPixmap &picture);
    QPixmap picture() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap picture_;
};

} // namespace brontolex
