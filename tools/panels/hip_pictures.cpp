// SPDX-License-Identifier: GPL-3.0-or-later
#include "hip_pictures.h"

#include "panel_canvas.h"

#include "catalogue/lookup.h"
#include "tools/drawing/drawing_kit.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace brontolex::panels {

using namespace brontolex::pictures;

namespace {

struct HipLook
{
    std::string_view order; // the caption's words
    const char *title;
    const char *lesson;
    // When set, the lesson line moves up to make room for this second line.
    const char *exception;   // the members whose hips differ, or nullptr
    std::string_view member; // a species figure of the species pictures
    // Chooses both the pubis bone built by pelvis and where its label and arrow are placed.
    bool pubis_forward;
};

// Birds and their nearest cousins are lizard-hipped dinosaurs whose pubis
// turned back again, as in the bird-hipped ones.
constexpr std::array<HipLook, 2> hip_looks{{
    {"SAURISCHIA", "Lizard-hipped", "The red pubis bone points forward.",
     "But in birds, raptors and Segnosaurus it points back.", "allo.bmp", true},
    {"ORNITHISCHIA", "Bird-hipped", "The red pubis points back, along the ischium.", nullptr, "stego.bmp", false},
}};

// Strips spaces only, so a caption padded with spaces still finds its order.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

const QColor bone(0xf0, 0xe2, 0xbe);
const QColor pubis_red(0xe0, 0x3c, 0x30);

// Turns the knots into one tube outline and gives it the shaded finish and the 2.0 used by every
// bone part here.
Part bone_tube(std::initializer_list<Knot> knots, QColor colour)
{
    const std::vector<Knot> list(knots);
    return {make_tube(list).outline, colour, Finish::shaded, 2.0};
}

// Side view, head end to the right, the hip socket at the origin (model
// units, y down). The ischium always runs down and back; the pubis runs down
// and forward in a lizard hip, but down and back along the ischium in a bird hip.
Figure pelvis(bool pubis_forward)
{
    Figure figure;
    const QPainterPath socket = oval({0, 0}, 24, 24);
    const std::array<QPointF, 10> blade{QPointF(-126, -22), QPointF(-128, -46), QPointF(-90, -66), QPointF(-20, -74),
                                        QPointF(60, -70),   QPointF(120, -54),  QPointF(130, -30), QPointF(96, -14),
                                        QPointF(30, -4),    QPointF(-60, -6)};
    // The ilium blade, with an oval slightly larger than the socket and set 4 below it cut away,
    // so the blade leaves a notch over the socket.
    figure.push_back({smooth_closed(blade).subtracted(oval({0, 4}, 27, 27)), bone, Finish::shaded, 2.0});
    // Ischium, one shade darker than the blade so the two bones part where they meet; its end at
    // (-90,108) is also where its label is anchored.
    figure.push_back(
        bone_tube({Knot{{-18, 14}, 13, 13}, Knot{{-52, 62}, 9, 9}, Knot{{-90, 108}, 8, 8}}, bone.darker(106)));
    // The forward pubis runs down and ahead of the socket to a boot at (92,126); the back one
    // starts just ahead of the socket and slants behind it, roughly along the ischium.
    if (pubis_forward) {
        figure.push_back(bone_tube({Knot{{20, 14}, 13, 13}, Knot{{56, 66}, 9, 9}, Knot{{86, 118}, 9, 9}}, pubis_red));
        figure.push_back({oval({92, 126}, 24, 10, 8), pubis_red, Finish::shaded, 2.0}); // the boot
    } else {
        figure.push_back(bone_tube({Knot{{16, 18}, 12, 12}, Knot{{-16, 72}, 8, 8}, Knot{{-52, 128}, 7, 7}}, pubis_red));
    }
    figure.push_back({socket, QColor(0x4a, 0x36, 0x2a), Finish::flat, 2.0});
    return figure;
}

void paint_arrow(QPainter &painter, QPointF from, QPointF to, const QColor &colour)
{
    // Unit direction from from to to, so the two points must differ; side is that direction turned
    // a quarter turn.
    const QPointF way = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF side(-way.y(), way.x());
    QPainterPath head;
    // The head's tip is 4 px beyond to, and its base is 10 px behind and 7 px to each side; the
    // shaft stops 6 px short so its round cap stays inside the head.
    head.moveTo(to + way * 4);
    head.lineTo(to - way * 10 + side * 7);
    head.lineTo(to - way * 10 - side * 7);
    head.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // White first and wider, then the colour over it, so the arrow keeps a white halo on the dark
    // board.
    painter.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to - way * 6);
    painter.strokePath(head, QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setPen(QPen(colour, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to - way * 6);
    painter.fillPath(head, colour);
    painter.restore();
}

void paint_member_card(QPainter &painter, std::string_view member, const QRectF &card)
{
    QPainterPath round;
    round.addRoundedRect(card, 8, 8);
    painter.save();
    // Backdrop and species are clipped to the rounded card, and the outlines come after restore so
    // they are not clipped. The species box ends 14 px above the card's bottom, 2 px above the
    // backdrop's ground.
    painter.setClipPath(round);
    paint_backdrop(painter, card, card.bottom() - 12, 0xff86bf4a);
    paint_species(painter, member, card.adjusted(8, 6, -8, -14), Facing::right);
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing);
    // A 3 px pale rim under a 1 px dark line on the same edge.
    painter.strokePath(round, QPen(QColor(0xf6, 0xe8, 0xc0), 3));
    painter.strokePath(round.translated(0, 0), QPen(QColor(0x2a, 0x22, 0x1a), 1));
}

} // namespace

QImage draw_hip_picture(std::string_view caption, int density)
{
    const auto look = std::ranges::find(hip_looks, trimmed(caption), &HipLook::order);
    if (look == hip_looks.end())
        throw std::runtime_error("no hip drawing for the order \"" + std::string(caption) + '"');

    QImage image = blank_picture(hip_picture_width, hip_picture_height, density);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A museum display board: dark enough for pale bones and a red bone to stand out.
    QLinearGradient board(0, 0, 0, hip_picture_height);
    board.setColorAt(0, QColor(0x2e, 0x4e, 0x6e));
    board.setColorAt(1, QColor(0x1c, 0x30, 0x48));
    painter.fillRect(image.rect(), board);
    painter.setPen(QPen(QColor(255, 255, 255, 18), 1));
    // Faint stripes every 12 px, each falling 3 px across the width.
    for (int y = 6; y < hip_picture_height; y += 12)
        painter.drawLine(0, y, hip_picture_width, y + 3);

    const QColor ink(0x10, 0x18, 0x24);
    paint_lettering(painter, lettering(latin1(look->title), 28, {118, 24}), QColor(0xff, 0xe6, 0x7a), ink, 4);
    paint_lettering(painter, lettering(latin1(look->order), 13, {118, 47}), Qt::white, ink, 3);
    paint_member_card(painter, look->member, QRectF(240, 6, 122, 76));

    const qreal scale = 0.58;
    const QPointF socket(176, 142);
    // Model to picture: the socket lands at (176,142) and the scale is 0.58, so the boot at model
    // (92,126) lands near (229,215).
    const QTransform place = QTransform().translate(socket.x(), socket.y()).scale(scale, scale);
    paint_figure(painter, pelvis(look->pubis_forward), place);

    const QColor label_ink(0x10, 0x10, 0x10);
    // Labels are placed through place, so they follow the bones if the socket or scale changes;
    // ilium has rim width 0, so it is plain brown on the pale bone.
    paint_lettering(painter, lettering(QStringLiteral("ilium"), 13, place.map(QPointF(-62, -38))),
                    QColor(0x5a, 0x40, 0x28), bone.lighter(110), 0);
    paint_lettering(painter, lettering(QStringLiteral("ischium"), 13, place.map(QPointF(-90, 108)) + QPointF(-30, -14)),
                    Qt::white, label_ink, 3);
    // Which way the animal faces, so that forward and back mean something.
    paint_arrow(painter, {292, 150}, {350, 150}, QColor(0xf6, 0xe8, 0xc0));
    paint_lettering(painter, lettering(QStringLiteral("head end"), 12, {318, 136}), Qt::white, label_ink, 3);
    if (look->pubis_forward) {
        paint_lettering(painter, lettering(QStringLiteral("pubis"), 15, place.map(QPointF(92, 126)) + QPointF(40, -2)),
                        pubis_red.lighter(130), label_ink, 3);
        // The arrow follows the pubis, here from model (78,30) to (132,100), down and toward the
        // head end.
        paint_arrow(painter, place.map(QPointF(78, 30)), place.map(QPointF(132, 100)), pubis_red);
    } else {
        paint_lettering(painter, lettering(QStringLiteral("pubis"), 15, place.map(QPointF(-52, 128)) + QPointF(0, 18)),
                        pubis_red.lighter(130), label_ink, 3);
        paint_arrow(painter, place.map(QPointF(40, 80)), place.map(QPointF(-2, 140)), pubis_red);
    }
    // With an exception, the lesson rises to 238 and the exception takes 255; a lone lesson sits
    // at 252.
    const qreal lesson_y = look->exception != nullptr ? 238 : 252;
    paint_lettering(painter, lettering(latin1(look->lesson), 13, {hip_picture_width / 2.0, lesson_y}),
                    QColor(0xff, 0xc0, 0xb0), ink, 3.5);
    if (look->exception != nullptr)
        paint_lettering(painter, lettering(latin1(look->exception), 12, {hip_picture_width / 2.0, 255}), Qt::white, ink,
                        3.2);
    painter.end();
    return image;
}

} // namespace brontolex::panels
