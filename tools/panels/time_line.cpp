// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_line.h"

#include "panel_canvas.h"

#include "catalogue/lookup.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <string_view>

using namespace Qt::StringLiterals;

namespace brontolex::panels {

namespace {

struct Landmark
{
    std::string_view look; // a species figure of the species pictures
    int mya;               // when it lived, in millions of years ago
    qreal width;           // of the period's width
    qreal height;          // pixels at most
    Facing facing;
};

struct Period
{
    const char *name;
    int start_mya;
    int end_mya;
    QRgb band;
    QRgb ground;
    std::array<Landmark, 2> animals;
};

// Each animal's age is where its marker stands on the ruler. The animals of
// a period lived near its end, too close together to stand at their own
// ages, so each stands as near to its age as room allows and a line runs
// from its feet to its marker.
constexpr std::array<Period, 3> periods{{
    {"TRIASSIC",
     252,
     201,
     0xff9a4cc8,
     0xffd8b46c,
     {{{"coelphy.bmp", 215, 0.46, 44, Facing::right}, {"plate.bmp", 210, 0.5, 66, Facing::left}}}},
    {"JURASSIC",
     201,
     145,
     0xff2c9ed6,
     0xff74b44a,
     {{{"brach.bmp", 152, 0.5, 96, Facing::right}, {"stego.bmp", 151, 0.46, 52, Facing::left}}}},
    {"CRETACEOUS",
     145,
     66,
     0xff4fae3c,
     0xff8cc45a,
     {{{"tricer.bmp", 67, 0.42, 54, Facing::right}, {"tyranno.bmp", 67, 0.46, 88, Facing::left}}}},
}};

// The era buttons of the window lie over rows 38 to 59; nothing a child has
// to read goes there.
constexpr qreal band_top = 3;
constexpr qreal band_bottom = 35;
constexpr qreal ground = 160;
// An era text box covers rows 60 to 188 when it is open; the years stay
// below it so none of their digits is ever half hidden.
constexpr qreal ruler_y = 181;
constexpr qreal years_y = ruler_y + 15;
constexpr qreal line_left = 7;
constexpr qreal line_right = time_line_width - 8;

qreal x_at(int mya)
{
    const qreal oldest = periods.front().start_mya, newest = periods.back().end_mya;
    return line_left + (oldest - mya) / (oldest - newest) * (line_right - line_left);
}

// Where the animals of a period stand: each box centred as near its age as
// the period's stretch allows, the later one to the right, none overlapping.
std::array<QRectF, 2> animal_boxes(const Period &period, const QRectF &area)
{
    std::array<qreal, 2> width{}, centre{};
    for (size_t i = 0; i < 2; ++i) {
        width[i] = area.width() * period.animals[i].width;
        centre[i] = std::clamp(x_at(period.animals[i].mya), area.left() + width[i] / 2, area.right() - width[i] / 2);
    }
    const size_t first = period.animals[0].mya >= period.animals[1].mya ? 0 : 1, second = 1 - first;
    const qreal overlap = (centre[first] + width[first] / 2) - (centre[second] - width[second] / 2);
    if (overlap > 0) {
        // Apart by half the overlap each, then back inside the stretch.
        centre[first] -= overlap / 2;
        centre[second] += overlap / 2;
        if (const qreal over = centre[second] + width[second] / 2 - area.right(); over > 0) {
            centre[second] -= over;
            centre[first] -= over;
        }
        if (const qreal under = area.left() - (centre[first] - width[first] / 2); under > 0) {
            centre[first] += under;
            centre[second] += under;
        }
    }
    std::array<QRectF, 2> boxes;
    for (size_t i = 0; i < 2; ++i) {
        const Landmark &animal = period.animals[i];
        boxes[i] = QRectF(centre[i] - width[i] / 2, ground - animal.height, width[i], animal.height);
    }
    return boxes;
}

// The animals of a period, and for each a line from its feet to its age on the ruler.
void paint_period_scene(QPainter &painter, const Period &period, const QRectF &area)
{
    const std::array<QRectF, 2> boxes = animal_boxes(period, area);
    std::array<QRectF, 2> placed;
    painter.save();
    painter.setClipRect(area);
    paint_backdrop(painter, area, ground, period.ground);
    for (size_t i = 0; i < 2; ++i)
        placed[i] = paint_species(painter, period.animals[i].look, boxes[i], period.animals[i].facing);
    painter.restore();

    const QColor ink = QColor::fromRgb(period.band).darker(190);
    for (size_t i = 0; i < 2; ++i) {
        const QPointF feet(placed[i].center().x(), ground + 4);
        const QPointF age(x_at(period.animals[i].mya), ruler_y - 4);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 255, 255, 200), 3.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(feet, age);
        painter.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(feet, age);
        painter.setBrush(ink);
        painter.drawEllipse(feet, 2, 2);
        painter.restore();
    }
}

// A marker on the ruler at each animal's age.
void paint_age_marker(QPainter &painter, int mya, const QColor &colour)
{
    const QPointF at(x_at(mya), ruler_y);
    QPainterPath marker;
    marker.moveTo(at + QPointF(0, -1));
    marker.lineTo(at + QPointF(-4.5, -8));
    marker.lineTo(at + QPointF(4.5, -8));
    marker.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x18, 0x14, 0x20), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(marker);
    painter.restore();
}

} // namespace

QImage draw_time_line(int density)
{
    QImage image = blank_picture(time_line_width, time_line_height, density);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x18, 0x14, 0x20);

    QLinearGradient paper(0, 0, 0, time_line_height);
    paper.setColorAt(0, QColor(0xfa, 0xf2, 0xdc));
    paper.setColorAt(1, QColor(0xe8, 0xd8, 0xb0));
    painter.fillRect(image.rect(), paper);

    for (const Period &period : periods) {
        const qreal left = x_at(period.start_mya), right = x_at(period.end_mya);
        paint_period_scene(painter, period, QRectF(left, band_bottom + 1, right - left, ruler_y - band_bottom - 5));

        const QColor colour = QColor::fromRgb(period.band);
        QPainterPath band;
        band.addRoundedRect(QRectF(left + 1, band_top, right - left - 2, band_bottom - band_top), 6, 6);
        QLinearGradient shine(0, band_top, 0, band_bottom);
        shine.setColorAt(0, colour.lighter(135));
        shine.setColorAt(0.5, colour);
        shine.setColorAt(1, colour.darker(125));
        painter.fillPath(band, shine);
        painter.strokePath(band, QPen(colour.darker(200), 1.5));
        const qreal middle = (left + right) / 2;
        paint_lettering(painter, lettering(latin1(period.name), 14, {middle, band_top + 11}), Qt::white, ink, 3);
        const QString lasted = u"%1 million years"_s.arg(period.start_mya - period.end_mya);
        paint_lettering(painter, lettering(lasted, 10, {middle, band_top + 25}, false), Qt::white, colour.darker(220),
                        2.2);
    }

    // Where one period gives way to the next, a line from band to ruler.
    for (const Period &period : periods) {
        const qreal x = x_at(period.end_mya);
        if (period.end_mya == periods.back().end_mya)
            continue;
        painter.setPen(QPen(QColor(0x40, 0x30, 0x20, 200), 1.5, Qt::DashLine));
        painter.drawLine(QPointF(x, band_bottom), QPointF(x, ruler_y));
    }

    // The ruler of years, oldest on the left.
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(line_left, ruler_y), QPointF(line_right, ruler_y));
    std::array<int, periods.size() + 1> dates{};
    for (size_t i = 0; i < periods.size(); ++i)
        dates[i] = periods[i].start_mya;
    dates.back() = periods.back().end_mya;
    for (const int mya : dates) {
        const qreal x = x_at(mya);
        painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x, ruler_y - 5), QPointF(x, ruler_y + 5));
        QPainterPath number = lettering(QString::number(mya), 13, {x, years_y});
        const QRectF box = number.boundingRect();
        // The end dates sit inside the picture rather than centred on their ticks.
        if (box.left() < 2)
            number.translate(2 - box.left(), 0);
        if (box.right() > time_line_width - 2)
            number.translate(time_line_width - 2 - box.right(), 0);
        paint_lettering(painter, number, QColor(0xff, 0xe6, 0x8a), ink, 3);
    }
    for (const Period &period : periods)
        for (const Landmark &animal : period.animals)
            paint_age_marker(painter, animal.mya, QColor::fromRgb(period.band).lighter(120));
    // The words go on the same line, in the free stretch of the Cretaceous.
    const qreal words_x = (x_at(periods.back().start_mya) + x_at(periods.back().end_mya)) / 2;
    paint_lettering(painter, lettering(u"million years ago"_s, 12, {words_x, years_y}), Qt::white, ink, 3);
    painter.end();
    return image;
}

} // namespace brontolex::panels
