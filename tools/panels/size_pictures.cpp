#include "size_pictures.h"

#include "panel_canvas.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace brontolex::panels {

namespace {

constexpr qreal person_feet = 6;

struct SizeModel
{
    std::string_view look; // a species figure of the species pictures
    int length_ft;
};

// The animals the size panel can show. A range shows the animal whose
// length the program itself would send to it, so the picture always
// agrees with the lengths it serves.
constexpr std::array<SizeModel, 11> size_models{{
    {"stego.bmp", 31},
    {"tricer.bmp", 29},
    {"proto.bmp", 9},
    {"comp.bmp", 2},
    {"fabro.bmp", 3},
    {"deino.bmp", 10},
    {"pach.bmp", 15},
    {"cerato.bmp", 20},
    {"tyranno.bmp", 40},
    {"spino.bmp", 50},
    {"diplo.bmp", 85},
}};

// The program's own rule: the first range holding the length, bounds included.
const SizeRange* range_for(double feet)
{
    const auto found = std::ranges::find_if(size_table, [feet](const SizeRange& r) { return feet >= r.from && feet <= r.to; });
    return found == size_table.end() ? nullptr : &*found;
}

const SizeModel& model_for(const SizeRange& range)
{
    for (const SizeModel& model : size_models)
        if (range_for(model.length_ft) == &range)
            return model;
    throw std::runtime_error("no animal for the size range " + std::string(range.picture));
}

void paint_measure(QPainter& painter, qreal left, qreal right, qreal y, const QString& text)
{
    const QColor ink(0x20, 0x30, 0x18);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    const qreal head = std::min(5.0, (right - left) / 3);
    for (const qreal end : {left, right}) {
        const qreal way = end == left ? 1 : -1;
        QPainterPath arrow;
        arrow.moveTo(end, y);
        arrow.lineTo(end + way * head * 1.4, y - head * 0.8);
        arrow.lineTo(end + way * head * 1.4, y + head * 0.8);
        arrow.closeSubpath();
        painter.fillPath(arrow, ink);
        painter.drawLine(QPointF(end, y - 5), QPointF(end, y + 5));
    }
    painter.restore();
    paint_lettering(painter, lettering(text, 15, {(left + right) / 2, y + 13}), Qt::white, ink, 3);
}

} // namespace

QImage draw_size_picture(const SizeRange& range, int density)
{
    const SizeModel& model = model_for(range);
    QImage image = blank_picture(size_picture_width, size_picture_height, density);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    constexpr qreal margin = 10;
    constexpr qreal ground = 150;
    constexpr qreal headroom = ground - 8;
    paint_backdrop(painter, QRectF(0, 0, size_picture_width, size_picture_height), ground, 0xff7cb84a);

    // One scale for both: the grown-up stands on the left, the animal fills
    // what is left, and whichever is taller sets the scale.
    const qreal length = model.length_ft;
    const qreal tall = std::max(person_feet, length * species_height_per_length(model.look));
    const qreal gap_feet = std::max(2.0, length * 0.06);
    const qreal person_width_feet = person_feet * 0.45;
    const qreal across = size_picture_width - 2 * margin;
    const qreal per_foot = std::min(across / (person_width_feet + gap_feet + length), headroom / tall);
    const qreal used = (person_width_feet + gap_feet + length) * per_foot;
    const qreal start = (size_picture_width - used) / 2;

    const qreal person_x = start + person_width_feet * per_foot / 2;
    const qreal person_height = person_feet * per_foot;
    const qreal animal_left = start + (person_width_feet + gap_feet) * per_foot;
    const QRectF animal = paint_species_long(painter, model.look, length * per_foot, animal_left + length * per_foot / 2,
                                             ground, Facing::left);
    paint_person(painter, {person_x, ground}, person_height);

    paint_measure(painter, animal.left(), animal.right(), ground + 12, u"about %1 ft"_s.arg(model.length_ft));
    // A tiny grown-up needs pointing out: that smallness is what the picture says.
    const QColor ink(0x20, 0x30, 0x18);
    if (person_height < 60) {
        const QPointF tip(person_x, ground - person_height - 3);
        const QPointF label(std::max(person_x + 4, 46.0), std::min(tip.y() - 26, ground - 66));
        painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(label + QPointF(0, 8), tip);
        painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(label + QPointF(0, 8), tip);
        paint_lettering(painter, lettering(u"a grown-up"_s, 12, label), Qt::white, ink, 3);
    } else {
        paint_lettering(painter, lettering(u"6 ft"_s, 13, {person_x, ground + 25}), Qt::white, ink, 3);
    }
    painter.end();
    return image;
}

} // namespace brontolex::panels
