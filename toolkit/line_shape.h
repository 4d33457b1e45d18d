// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

namespace brontolex {

// A straight line between two points of the parent widget. The widget
// covers just the line's bounding box and lets the mouse pass through.
class LineShape : public QWidget
{
    Q_OBJECT

public:
    explicit LineShape(QWidget *parent = nullptr);

    void set_line(const QLine &line);
    QLine line() const { return line_; }
    void set_start(const QPoint &start) { set_line(QLine(start, line_.p2())); }
    void set_end(const QPoint &end) { set_line(QLine(line_.p1(), end)); }

    void set_colour(const QColor &colour);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLine line_;
    QColor colour_ = Qt::black;
};

} // namespace brontolex
