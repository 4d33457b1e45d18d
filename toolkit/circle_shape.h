// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace brontolex {

// A filled circle with a one-pixel border, filling its box. Purely a
// picture: the mouse passes through it to whatever lies below.
class CircleShape : public QWidget
{
    Q_OBJECT

public:
    explicit CircleShape(QWidget *parent = nullptr);

    void set_colours(const QColor &fill, const QColor &border);
    QColor fill_colour() const { return fill_; }
    QColor border_colour() const { return border_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_ = Qt::white;
    QColor border_ = Qt::black;
};

} // namespace brontolex
