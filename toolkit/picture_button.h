#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace brontolex {

// A raised three-dimensional button face showing a picture, with an optional
// caption written centred over it. It behaves like a push button: mouse,
// Space key, focus and the clicked() signal all come from QAbstractButton.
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

private:
    QPixmap picture_;
};

} // namespace brontolex
