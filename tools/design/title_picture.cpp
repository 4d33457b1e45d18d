// SPDX-License-Identifier: GPL-3.0-or-later
#include "title_picture.h"

#include "indexed_image.h"
#include "random_field.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace brontolex {

namespace {

// The title's size in 1x units; paint_title scales the image by density and sets the device pixel
// ratio, so every drawing call here works in these units.
constexpr QSize title_size(298, 178);
// The horizon's y: the sky gradient ends here, the trunks and far trees reach down to it, and the
// ground's edge starts just above it.
constexpr int ground_line = 150;
// Black and white are kept exactly in the palette, so the outlines, eye and white author lettering
// keep their colours; the other 254 entries come from the median cut.
constexpr std::array<QRgb, 2> title_keys{0xff000000, 0xffffffff};

void paint_sky(QPainter &painter)
{
    // The gradient runs from the top-left corner down towards (60, ground_line), so the light is
    // palest at the top left, near the sun the rays start from.
    QLinearGradient light(QPointF(0, 0), QPointF(60, ground_line));
    light.setColorAt(0.0, QColor(0xfffff6c0));
    light.setColorAt(0.45, QColor(0xffd3e89a));
    light.setColorAt(1.0, QColor(0xff6fa55a));
    painter.fillRect(QRect(QPoint(0, 0), title_size), light);
}

// Pale, bluish trees far away give the forest depth without competing with the dinosaur.
void paint_far_trees(QPainter &painter, SeededRandom &engine)
{
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        // Nine trees about 33 apart from x 8, each moved up to 8 either way. The engine's draws
        // come in a fixed order, so they land in the same places every run.
        const double x = 8 + i * 33 + engine.between(-8, 8);
        const double width = engine.between(5, 9);
        painter.setBrush(QColor(0xff8fae86));
        painter.drawRect(QRectF(x, 20, width, ground_line - 20));
        painter.setBrush(QColor(0xff9fc08e));
        for (int blob = 0; blob < 4; ++blob)
            painter.drawEllipse(QPointF(x + width / 2 + engine.between(-18, 18), engine.between(18, 50)),
                                engine.between(12, 20), engine.between(9, 14));
    }
}

void paint_light_rays(QPainter &painter)
{
    // The sun sits above the picture's top edge, so the rays fan down into it.
    const QPointF sun(40, -40);
    painter.setPen(Qt::NoPen);
    for (const auto &[angle, spread] :
         std::array{std::pair{28.0, 5.0}, std::pair{41.0, 3.5}, std::pair{52.0, 6.0}, std::pair{64.0, 3.0}}) {
        // Returns the point 320 units from the sun at the given angle. With y pointing down, 28 to
        // 64 degrees point down and to the right.
        const auto direction = [&sun](double degrees) {
            const double radians = degrees * std::numbers::pi / 180;
            return sun + QPointF(std::cos(radians), std::sin(radians)) * 320;
        };
        QLinearGradient fade(sun, direction(angle));
        // Alpha falls from 150 at the sun to 0 at the far end, so each ray fades out along its
        // length.
        fade.setColorAt(0.0, QColor(255, 252, 215, 150));
        fade.setColorAt(1.0, QColor(255, 252, 215, 0));
        painter.setBrush(fade);
        // A thin wedge from the sun, spread degrees wide: 28 with spread 5 gives edges at 25.5 and
        // 30.5 degrees.
        painter.drawPolygon(QPolygonF{sun, direction(angle - spread / 2), direction(angle + spread / 2)});
    }
}

void paint_trunk(QPainter &painter, double left, double width, SeededRandom &engine)
{
    // The trunk runs from y -2 to ground_line + 4, past the top edge and below the horizon, so
    // neither end shows; canopy and ground cover them later.
    const QRectF trunk(left, -2, width, ground_line + 6);
    // The side-to-side gradient, light on the left and dark on the right, makes the trunk look
    // round.
    QLinearGradient round(QPointF(left, 0), QPointF(left + width, 0));
    round.setColorAt(0.0, QColor(0xff8a6440));
    round.setColorAt(0.35, QColor(0xff6b4a2c));
    round.setColorAt(1.0, QColor(0xff3a2412));
    painter.setPen(QPen(QColor(0xff22140a), 1.2));
    painter.setBrush(round);
    painter.drawRect(trunk);
    // Bark: short dark furrows running up the trunk.
    painter.setPen(QPen(QColor(0xff2e1c0c), 1.0));
    // Three furrows per unit of width: a trunk 22 wide gets 66.
    for (int i = 0; i < static_cast<int>(width * 3); ++i) {
        const double x = engine.between(left + 2, left + width - 2);
        const double y = engine.between(0, ground_line);
        painter.drawLine(QPointF(x, y), QPointF(x + engine.between(-1, 1), y + engine.between(5, 12)));
    }
}

void paint_canopy(QPainter &painter, SeededRandom &engine)
{
    painter.setPen(QPen(QColor(0xff16400f), 1.0));
    for (int i = 0; i < 26; ++i) {
        // Blobs sit between y -12 and 14 and reach 10 past each side, so the canopy covers the
        // trunk tops along the whole top edge.
        const QPointF centre(engine.between(-10, title_size.width() + 10), engine.between(-12, 14));
        const double radius = engine.between(9, 17);
        // The gradient's centre is moved up and left of each blob, so the light seems to come from
        // the upper left.
        QRadialGradient leaf(centre - QPointF(radius * 0.4, radius * 0.5), radius * 1.3);
        leaf.setColorAt(0.0, QColor(0xff7cc24a));
        leaf.setColorAt(1.0, QColor(0xff24661a));
        painter.setBrush(leaf);
        painter.drawEllipse(centre, radius, radius * 0.8);
    }
}

void paint_ground(QPainter &painter, SeededRandom &engine)
{
    QLinearGradient soil(QPointF(0, ground_line - 4), QPointF(0, title_size.height()));
    soil.setColorAt(0.0, QColor(0xff7fae48));
    soil.setColorAt(1.0, QColor(0xff3e6a22));
    // The ground's top edge curves gently from y ground_line - 2 on the left to ground_line - 4 on
    // the right, then closes along the bottom corners.
    QPainterPath ground(QPointF(0, ground_line - 2));
    ground.cubicTo(90, ground_line - 8, 200, ground_line + 4, title_size.width(), ground_line - 4);
    ground.lineTo(title_size.width(), title_size.height());
    ground.lineTo(0, title_size.height());
    ground.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(soil);
    painter.drawPath(ground);

    // A sunny clearing under the dinosaur's feet.
    painter.setBrush(QColor(230, 220, 140, 90));
    // The pen is still NoPen, so the translucent clearing has no rim.
    painter.drawEllipse(QPointF(175, ground_line + 8), 95, 9);

    // 160 short strokes, light or dark at even odds, from just above the horizon to just past the
    // bottom edge.
    for (int i = 0; i < 160; ++i) {
        const double x = engine.between(0, title_size.width());
        const double y = engine.between(ground_line - 2, title_size.height() + 2);
        painter.setPen(QPen(engine.uniform() < 0.5 ? QColor(0xffa6d46a) : QColor(0xff2f5a1a), 1.0));
        painter.drawLine(QPointF(x, y), QPointF(x + engine.between(-2, 2), y - engine.between(2, 5)));
    }
}

// A sauropod facing right: tail sweeping left, neck rising to a small head.
QPainterPath sauropod_body()
{
    // The outline starts at the tail tip, runs along the back and up the neck to the head near
    // (290, 30), then back under the neck and belly to the tail; the near legs are united with it
    // later.
    QPainterPath body(QPointF(10, 136));
    body.cubicTo(40, 128, 82, 100, 118, 90);
    body.cubicTo(142, 80, 186, 78, 206, 90);
    body.cubicTo(226, 74, 240, 52, 248, 36);
    body.cubicTo(252, 24, 268, 18, 280, 22);
    body.cubicTo(292, 25, 295, 34, 286, 38);
    body.cubicTo(278, 41, 268, 41, 262, 44);
    body.cubicTo(254, 60, 242, 86, 230, 108);
    body.cubicTo(224, 126, 202, 134, 172, 135);
    body.cubicTo(140, 136, 122, 130, 112, 120);
    body.cubicTo(82, 128, 42, 137, 10, 136);
    body.closeSubpath();
    return body;
}

// A leg from (left, top) down to bottom, with slightly curving sides and rounded corners that
// reach 2 to 3 units past its width at the foot. closeSubpath joins its top corners, an edge the
// body covers or merges with.
QPainterPath leg(double left, double top, double width, double bottom)
{
    QPainterPath path(QPointF(left, top));
    path.cubicTo(left - 2, top + 18, left + 1, bottom - 14, left - 1, bottom - 3);
    path.quadTo(left - 1, bottom, left + 3, bottom);
    path.lineTo(left + width + 2, bottom);
    path.quadTo(left + width + 4, bottom, left + width + 3, bottom - 3);
    path.cubicTo(left + width + 1, bottom - 14, left + width + 3, top + 18, left + width, top);
    path.closeSubpath();
    return path;
}

void paint_toes(QPainter &painter, double left, double width, double bottom)
{
    // Three pale toe ovals along the foot's bottom edge, spaced by a third of (width - 2).
    painter.setPen(QPen(QColor(0xff3a3c3e), 0.8));
    painter.setBrush(QColor(0xffd8d6cc));
    for (int toe = 0; toe < 3; ++toe)
        painter.drawEllipse(QPointF(left + 3 + toe * (width - 2) / 3.0 + 1, bottom - 1.5), 2.2, 1.6);
}

void paint_sauropod(QPainter &painter)
{
    const QPen outline(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Far legs first, in shadow, so the body overlaps them.
    QLinearGradient far_skin(QPointF(0, 110), QPointF(0, 158));
    far_skin.setColorAt(0.0, QColor(0xff70757a));
    far_skin.setColorAt(1.0, QColor(0xff4c5054));
    painter.setPen(outline);
    painter.setBrush(far_skin);
    // paint_toes changes the pen and brush, so both are set back before the next leg.
    for (const auto &[left, width] : {std::pair{140.0, 17.0}, std::pair{208.0, 15.0}}) {
        painter.drawPath(leg(left, 112, width, 154));
        paint_toes(painter, left, width, 154);
        painter.setPen(outline);
        painter.setBrush(far_skin);
    }

    const QPainterPath near_hind = leg(116, 104, 28, 158);
    const QPainterPath near_front = leg(190, 106, 20, 158);
    // Uniting the near legs with the body gives one outline, so the stroke below goes round legs
    // and body together with no seams where they join.
    const QPainterPath body = sauropod_body().united(near_hind).united(near_front);

    QLinearGradient skin(QPointF(0, 30), QPointF(0, 158));
    skin.setColorAt(0.0, QColor(0xffc9cdd0));
    skin.setColorAt(0.5, QColor(0xff9da3a8));
    skin.setColorAt(1.0, QColor(0xff62676c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(skin);
    painter.drawPath(body);

    // The clip keeps the translucent shading inside the body; restore drops it before the outline
    // is stroked.
    painter.save();
    painter.setClipPath(body);
    // Belly in shadow, a sheen along the back, and a row of darker patches.
    painter.setBrush(QColor(40, 44, 50, 70));
    painter.drawEllipse(QPointF(170, 140), 60, 14);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawEllipse(QPointF(160, 90), 42, 7);
    // Rounded haunch and shoulder above the near legs.
    painter.setBrush(QColor(40, 44, 50, 45));
    painter.drawEllipse(QPointF(132, 118), 20, 17);
    painter.drawEllipse(QPointF(201, 117), 15, 14);
    painter.setBrush(QColor(70, 76, 84, 90));
    for (const auto &[x, y] :
         {std::pair{132.0, 96.0}, std::pair{152.0, 90.0}, std::pair{174.0, 89.0}, std::pair{194.0, 93.0},
          std::pair{98.0, 106.0}, std::pair{72.0, 118.0}, std::pair{226.0, 78.0}, std::pair{238.0, 58.0}})
        painter.drawEllipse(QPointF(x, y), 5, 3);
    painter.restore();

    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);

    // Two short arcs at the neck. drawArc takes sixteenths of a degree, so this draws 200 to 320
    // degrees, the lower part of a 12 x 6 ellipse.
    painter.setPen(QPen(QColor(0xff2a2c2e), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (const auto &[x, y] : {std::pair{238.0, 72.0}, std::pair{246.0, 56.0}})
        painter.drawArc(QRectF(x - 6, y - 3, 12, 6), 200 * 16, 120 * 16);
    QPainterPath mouth(QPointF(288, 35));
    mouth.quadTo(282, 37.5, 274, 36);
    painter.drawPath(mouth);

    // The near toes come after the outline so they sit over the stroked foot edge.
    for (const auto &[left, width] : {std::pair{116.0, 28.0}, std::pair{190.0, 20.0}})
        paint_toes(painter, left, width, 158);

    // The eye: a white ball, a black pupil, a small white glint, then a dark dot near the snout
    // tip.
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(271, 28), 3.2, 3.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(272, 28.3), 1.8, 2.0);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(272.6, 27.4), 0.6, 0.6);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(289.5, 28.5), 0.9, 0.9);
}

void paint_fern(QPainter &painter, const QPointF &base, double height, double lean)
{
    // Four fronds per fern. The outer ones (spread ±1) lean furthest and rise 0.65 of height; the
    // inner ones (±0.35) rise 1 - 0.35 * 0.35 = 0.8775 of it.
    for (const double spread : {-1.0, -0.35, 0.35, 1.0}) {
        const double bend = lean + spread * 0.6;
        const QPointF tip = base + QPointF(bend * height, -height * (1 - std::abs(spread) * 0.35));
        const QPointF control = base + QPointF(bend * height * 0.2, -height * 0.9);
        // A point on the quadratic curve from base through control to tip; the stem below is
        // stroked on the same curve, so the leaflets sit along it.
        const auto at = [&](double t) { return (1 - t) * (1 - t) * base + 2 * (1 - t) * t * control + t * t * tip; };
        painter.setPen(QPen(QColor(0xff1d4a10), 0.8));
        painter.setBrush(QColor(spread < 0 ? 0xff4aa832 : 0xff6cc948));
        // Nine pairs of leaflets at t = 2/11 to 10/11. The direction comes from a step of 0.02
        // further on. Length shrinks from about 9.05 at t = 2/11 to about 3.23 at t = 10/11.
        for (int step = 2; step < 11; ++step) {
            const double t = step / 11.0;
            const QPointF point = at(t);
            const QPointF along = at(t + 0.02) - point;
            const double angle = std::atan2(along.y(), along.x()) * 180 / std::numbers::pi;
            const double length = 8 * (1 - t) + 2.5;
            for (const double side : {-1.0, 1.0}) {
                painter.save();
                painter.translate(point);
                // Each pair splays 60 degrees either side of the frond; the ellipse starts at the
                // translated origin, so it grows out from the stem.
                painter.rotate(angle + side * 60);
                painter.drawEllipse(QRectF(0, -1.2, length, 2.4));
                painter.restore();
            }
        }
        // The stem is drawn after the leaflets so it covers their bases.
        painter.setPen(QPen(QColor(0xff2b5c16), 1.2));
        painter.setBrush(Qt::NoBrush);
        QPainterPath stem(base);
        stem.quadTo(control, tip);
        painter.drawPath(stem);
    }
}

QPainterPath lettering(const QString &text, int pixel_size, const QPointF &centre)
{
    QFont font(u"Comic Sans MS"_s);
    font.setPixelSize(pixel_size);
    font.setBold(true);
    // Without hinting the glyph shapes do not snap to the device pixel grid, so the curves come
    // out the same shape at either density.
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    // addText puts the baseline at y 0; centring on the path's bounding box makes the placement
    // independent of the font's metrics.
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    return path.translated(centre - box.center());
}

void paint_name(QPainter &painter)
{
    // The name is centred across the picture at y 76.
    const QPainterPath name = lettering(u"Brontolex"_s, 54, QPointF(title_size.width() / 2.0, 76));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    // A translucent shadow moved (2.5, 3) goes first. Then a 5-wide dark stroke goes round the
    // letters, and the fill drawn over its inner half leaves about 2.5 showing outside them.
    painter.drawPath(name.translated(2.5, 3));

    painter.setPen(QPen(QColor(0xff0c3a0c), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(name);

    const QRectF box = name.boundingRect();
    // The gradient spans the letters' own box from top to bottom, so its stops follow the text
    // wherever it sits.
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, QColor(0xffb6ff7a));
    fill.setColorAt(0.45, QColor(0xff4cd63a));
    fill.setColorAt(1.0, QColor(0xff1f8f1c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(name);
}

void paint_author(QPainter &painter)
{
    QPainterPath author = lettering(u"Vantorel"_s, 13, QPointF(0, 0));
    // Moves the text so its bottom-left corner lands at (6, 170), near the lower-left corner of
    // the 298 x 178 picture.
    author.translate(QPointF(6, 170) - author.boundingRect().bottomLeft());
    // A dark stroke, then a white fill on top, leaves a thin dark rim round white letters.
    painter.setPen(QPen(QColor(0xff123010), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(author);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(author);
}

} // namespace

QImage paint_title(int density)
{
    // Both sides are multiplied by density: 2 gives 596 x 356. The device pixel ratio lets the
    // painter keep working in 1x units.
    QImage image(title_size * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    // One engine is shared by the random steps in call order, so changing or reordering any of
    // them moves everything drawn after it.
    SeededRandom engine(0x717e5u);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Back to front: each step paints over the ones before it.
    paint_sky(painter);
    paint_far_trees(painter, engine);
    paint_light_rays(painter);
    paint_trunk(painter, -4, 22, engine);
    paint_trunk(painter, 58, 12, engine);
    paint_trunk(painter, 262, 18, engine);
    paint_canopy(painter, engine);
    paint_ground(painter, engine);
    paint_sauropod(painter);
    // The fern bases sit at y 180 to 182, just below the bottom edge, so the ferns grow up from
    // outside the picture and cover the sauropod's feet.
    paint_fern(painter, QPointF(58, 180), 30, -0.3);
    paint_fern(painter, QPointF(270, 182), 34, 0.2);
    paint_fern(painter, QPointF(100, 182), 18, 0.4);
    // The lettering comes last so nothing covers it.
    paint_name(painter);
    paint_author(painter);
    painter.end();

    // At most 256 colours, with black and white kept exactly.
    return to_indexed(image, title_keys, 256);
}

} // namespace brontolex
