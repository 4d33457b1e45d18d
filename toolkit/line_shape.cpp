#include "toolkit/line_shape.h"

#include <QPainter>

namespace brontolex {

LineShape::LineShape(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineShape::set_line(const QLine &line)
{
    line_ = line;
    setGeometry(QRect(line.p1(), line.p2()).normalized());
    update();
}

void LineShape::set_colour(const QColor &colour)
{
    colour_ = colour;
    update();
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(colour_, 1));
    painter.drawLine(line_.translated(-pos()));
}

} // namespace brontolex
