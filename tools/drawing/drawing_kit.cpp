// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/drawing/drawing_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace brontolex::pictures {

namespace {

// Each span between neighbouring knots gets 16 spine samples at t = 0..15/16. The last span takes
// a 17th at t = 1 so the final knot itself is on the spine.
constexpr int samples_per_knot = 16;

// Vectors shorter than 1e-9 give (1, 0) instead of dividing by almost zero, so coincident points
// still get a usable direction.
QPointF unit(QPointF v)
{
    const qreal length = std::hypot(v.x(), v.y());
    return length > 1e-9 ? v / length : QPointF(1, 0);
}

// A Hermite step whose end slopes are scaled by the neighbouring gaps: with
// plain Catmull-Rom a short neck after a long back overshoots and folds
// back on itself, which shows as a step in the outline.
struct Slopes
{
    qreal in;
    qreal out;
};

// With a share of 0.5 this is the Catmull-Rom slope. For example, a 30-unit gap before a 10-unit
// span gives share.in = 10/40 = 0.25, half that slope, which keeps the short span from
// overshooting.
qreal hermite(qreal p0, qreal p1, qreal p2, qreal p3, Slopes share, qreal t)
{
    const qreal m1 = (p2 - p0) * share.in;
    const qreal m2 = (p3 - p1) * share.out;
    const qreal t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p1 + (t3 - 2 * t2 + t) * m1 + (-2 * t3 + 3 * t2) * p2 + (t3 - t2) * m2;
}

// The 1e-6 floor keeps the share denominators above zero when knots coincide.
qreal gap(const Knot &a, const Knot &b)
{
    return std::max(1e-6, std::hypot(b.at.x() - a.at.x(), b.at.y() - a.at.y()));
}

} // namespace

// The position times 16 is rounded to the nearest sample. For example, 2.5 gives spine[40], which
// is 8 of 16 steps into the span that starts at sample 32, knot 2.
SpinePoint Tube::at_knot(qreal position) const
{
    const auto last = static_cast<qreal>(spine.size() - 1);
    const auto index = std::clamp(position * samples_per_knot, 0.0, last);
    return spine[static_cast<size_t>(std::lround(index))];
}

Tube make_tube(std::span<const Knot> knots, qreal fluff)
{
    Tube tube;
    const auto n = static_cast<int>(knots.size());
    // Indices are clamped, so the first span's k0 and the last span's k3 repeat the end knots.
    // With fewer than two knots the loop never runs and the spine is empty.
    auto knot = [&](int i) { return knots[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };
    for (int i = 0; i + 1 < n; ++i) {
        const Knot k0 = knot(i - 1), k1 = knot(i), k2 = knot(i + 1), k3 = knot(i + 2);
        const int steps = samples_per_knot + (i + 2 == n ? 1 : 0);
        const qreal before = i > 0 ? gap(k0, k1) : 0, here = gap(k1, k2), after = i + 2 < n ? gap(k2, k3) : 0;
        // End spans have no neighbouring gap and fall back to a share of 0.5.
        const Slopes share{i > 0 ? here / (before + here) : 0.5, i + 2 < n ? here / (here + after) : 0.5};
        for (int s = 0; s < steps; ++s) {
            const qreal t = qreal(s) / samples_per_knot;
            SpinePoint p;
            p.at = {hermite(k0.at.x(), k1.at.x(), k2.at.x(), k3.at.x(), share, t),
                    hermite(k0.at.y(), k1.at.y(), k2.at.y(), k3.at.y(), share, t)};
            // The 0.2 floor stops an overshooting radius from reaching zero or turning negative
            // and crossing the edges over.
            p.top = std::max(0.2, hermite(k0.top, k1.top, k2.top, k3.top, share, t));
            p.bottom = std::max(0.2, hermite(k0.bottom, k1.bottom, k2.bottom, k3.bottom, share, t));
            tube.spine.push_back(p);
        }
    }
    const auto count = tube.spine.size();
    qreal travelled = 0;
    std::vector<QPointF> upper, lower;
    for (size_t i = 0; i < count; ++i) {
        auto &p = tube.spine[i];
        // The tangent comes from the two neighbours (a central difference), one-sided at each end.
        const QPointF before = tube.spine[i == 0 ? 0 : i - 1].at;
        const QPointF after = tube.spine[std::min(i + 1, count - 1)].at;
        p.ahead = unit(after - before);
        // Turning ahead this way puts up on the left of travel in y-down coordinates. Heading
        // right, (1, 0), gives up = (0, −1), which points up the screen.
        p.up = {p.ahead.y(), -p.ahead.x()};
        if (i > 0)
            travelled += std::hypot(p.at.x() - before.x(), p.at.y() - before.y());
        // Feathers read as a row of soft bumps; they fade out towards the tips.
        qreal bump = 0;
        if (fluff > 0) {
            // |sin| repeats every fluff × 2.6 of arc length, and the square root rounds each hump
            // into a scallop. For example, fluff 3 gives a bump every 7.8 units, at full height
            // where top is at least 6 and at half height where top is 3.
            const qreal wave = std::abs(std::sin(travelled * M_PI / (fluff * 2.6)));
            bump = fluff * std::sqrt(wave) * std::min(1.0, p.top / (fluff * 2));
        }
        upper.push_back(p.at + p.up * (p.top + bump));
        // The belly side takes only 60% of the bump.
        lower.push_back(p.at - p.up * (p.bottom + bump * 0.6));
    }
    // The outline is the union of one small quad per step rather than one
    // long polygon: where the spine bends tighter than the tube is thick,
    // a single polygon folds over itself and leaves a notch in the back.
    // Every piece turns the same way, so overlaps add up instead of cancelling.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (size_t i = 0; i + 1 < count; ++i) {
        std::array<QPointF, 4> quad{upper[i], upper[i + 1], lower[i + 1], lower[i]};
        // The shoelace sum gives twice the signed area. A negative sum means the opposite turn, so
        // the corners are reversed.
        qreal area = 0;
        for (size_t c = 0; c < 4; ++c)
            area += quad[c].x() * quad[(c + 1) % 4].y() - quad[(c + 1) % 4].x() * quad[c].y();
        if (area < 0)
            std::reverse(quad.begin(), quad.end());
        path.moveTo(quad[0]);
        for (size_t c = 1; c < 4; ++c)
            path.lineTo(quad[c]);
        path.closeSubpath();
    }
    // A round slice at every step fills the inside of tight bends, where the
    // quads alone dip, and rounds off both ends.
    for (const SpinePoint &p : tube.spine) {
        // The circle's diameter equals the tube's thickness without bumps, centred midway between
        // the two edges. For example, top 6 and bottom 2 give r = 4 with the centre 2 toward up,
        // so it spans from 6 above the spine to 2 below. It is drawn as a 16-sided polygon.
        const qreal r = (p.top + p.bottom) / 2;
        const QPointF centre = p.at + p.up * (p.top - p.bottom) / 2;
        path.moveTo(centre + QPointF(r, 0));
        for (int s = 1; s < 16; ++s)
            path.lineTo(centre + QPointF(std::cos(s * M_PI / 8), std::sin(s * M_PI / 8)) * r);
        path.closeSubpath();
    }
    // simplified() merges the overlapping quads and slices into one outline with no inner edges.
    tube.outline = path.simplified();
    return tube;
}

// The curve is Catmull-Rom written as cubic Béziers, with control points a sixth of the neighbour
// difference from each point. The double modulo wraps −1 to n − 1, closing the loop smoothly.
QPainterPath smooth_closed(std::span<const QPointF> points)
{
    QPainterPath path;
    const auto n = static_cast<int>(points.size());
    auto at = [&](int i) { return points[static_cast<size_t>(((i % n) + n) % n)]; };
    path.moveTo(at(0));
    for (int i = 0; i < n; ++i)
        path.cubicTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
    path.closeSubpath();
    return path;
}

// Clamped indices make each end its own neighbour, so the curve starts and stops at the end points
// without wrapping.
QPainterPath smooth_open(std::span<const QPointF> points)
{
    QPainterPath path;
    const auto n = static_cast<int>(points.size());
    auto at = [&](int i) { return points[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };
    path.moveTo(at(0));
    for (int i = 0; i + 1 < n; ++i)
        path.cubicTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
    return path;
}

// The ellipse is built at the origin first so the rotation turns it about its own centre before it
// is moved.
QPainterPath oval(QPointF centre, qreal rx, qreal ry, qreal angle_deg)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), rx, ry);
    return QTransform().translate(centre.x(), centre.y()).rotate(angle_deg).map(path);
}

// One side runs from base + side to the tip, bowed by bend. It returns on the other side to base −
// side. The last curve, pulled 15% of the length behind the base, rounds the root.
QPainterPath spike(QPointF base, QPointF tip, qreal half_width, qreal bend)
{
    const QPointF ahead = tip - base;
    const QPointF side = unit({-ahead.y(), ahead.x()}) * half_width;
    const QPointF middle = (base + tip) / 2 + unit({-ahead.y(), ahead.x()}) * bend;
    QPainterPath path;
    path.moveTo(base + side);
    path.quadTo(middle + side * 0.5, tip);
    path.quadTo(middle - side * 0.5, base - side);
    path.quadTo(base - ahead * 0.15, base + side);
    path.closeSubpath();
    return path;
}

// The y term is negated, so angles turn counter-clockwise as seen on the y-down picture. For
// example, along((0, 0), 90, 10) ≈ (0, −10), straight up.
QPointF along(QPointF from, qreal angle_deg, qreal length)
{
    const qreal a = qDegreesToRadians(angle_deg);
    return from + QPointF(std::cos(a), -std::sin(a)) * length;
}

// Below 100, QColor::darker takes the inverse factor. For example, 70 becomes darker(142), about
// 70% of the brightness. A percent of 0 is clamped to 1.
QColor shade(QRgb rgb, int percent)
{
    const QColor base = QColor::fromRgb(rgb);
    return percent >= 100 ? base.lighter(percent) : base.darker(10000 / std::max(percent, 1));
}

// Stroke parts are left out, so lines and whiskers do not stretch the bounds. An empty figure
// gives a null rectangle.
QRectF figure_bounds(const Figure &figure)
{
    QRectF bounds;
    for (const auto &part : figure)
        if (part.finish != Finish::stroke)
            bounds = bounds.united(part.path.boundingRect());
    return bounds;
}

QImage figure_mask(const Figure &figure, QSize frame)
{
    QImage mask(frame, QImage::Format_Grayscale8);
    mask.fill(0);
    const QRectF bounds = figure_bounds(figure);
    if (bounds.isEmpty())
        return mask;
    // A single scale keeps the proportions. The transform then maps the bounds' bottom centre to
    // the frame's bottom centre. For example, 200×50 bounds in a 100×50 frame gives a scale of
    // 0.5.
    const qreal scale = std::min(frame.width() / bounds.width(), frame.height() / bounds.height());
    const QTransform to_mask = QTransform()
                                   .translate(frame.width() / 2.0, frame.height())
                                   .scale(scale, scale)
                                   .translate(-bounds.center().x(), -bounds.bottom());
    QPainter painter(&mask);
    for (const auto &part : figure)
        if (part.finish != Finish::stroke)
            painter.fillPath(to_mask.map(part.path), Qt::white);
    return mask;
}

namespace {

// Light comes from above: the bottom edge of every shape darkens in a few
// soft steps, the top edge catches a little light.
void paint_shaded(QPainter &painter, const QPainterPath &path, const QColor &colour)
{
    const QRectF box = path.boundingRect();
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, colour.lighter(118));
    body.setColorAt(0.55, colour);
    body.setColorAt(1, colour.darker(130));
    painter.fillPath(path, body);

    // The depth is 22% of the shorter side, held to 1..9 pixels. For example, a 20×10 box gives
    // 2.2.
    const qreal depth = std::clamp(std::min(box.width(), box.height()) * 0.22, 1.0, 9.0);
    const QRectF around = box.adjusted(-20, -20, 20, 20);
    painter.save();
    painter.setClipPath(path);
    // Each pass fills the rectangle minus the shape shifted upward, clipped to the shape. This
    // leaves a band along the bottom edge, and the three nested bands darken toward that edge. The
    // 20-pixel margin covers the largest shift of 9. The light passes shift downward and so
    // brighten the top.
    for (const qreal step : {0.25, 0.5, 1.0}) {
        QPainterPath outside;
        outside.setFillRule(Qt::OddEvenFill);
        outside.addRect(around);
        outside.addPath(path.translated(0, -depth * step));
        painter.fillPath(outside, QColor(20, 10, 40, 38));
    }
    for (const qreal step : {0.2, 0.45}) {
        QPainterPath outside;
        outside.setFillRule(Qt::OddEvenFill);
        outside.addRect(around);
        outside.addPath(path.translated(0, depth * step));
        painter.fillPath(outside, QColor(255, 255, 240, 45));
    }
    painter.restore();
}

// The eye is drawn in picture coordinates, at least 2.3 pixels in radius, so small figures keep a
// readable eye. The pupil leans toward where the model's +x lands, which follows a mirrored
// transform.
void paint_eye(QPainter &painter, const Part &part, const QTransform &to_picture)
{
    const QRectF box = part.path.boundingRect();
    const QPointF centre = to_picture.map(box.center());
    const QPointF forward = unit(to_picture.map(box.center() + QPointF(1, 0)) - centre);
    const qreal scale = std::hypot(to_picture.m11(), to_picture.m12());
    const qreal r = std::max(box.width() / 2 * scale, 2.3);
    painter.setPen(QPen(Qt::black, std::max(0.9, r * 0.22)));
    painter.setBrush(QColor(255, 252, 235));
    painter.drawEllipse(centre, r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(part.colour.isValid() ? part.colour : QColor(Qt::black));
    const QPointF pupil = centre + forward * r * 0.25;
    painter.drawEllipse(pupil, r * 0.62, r * 0.62);
    painter.setBrush(QColor(20, 12, 10));
    painter.drawEllipse(pupil, r * 0.42, r * 0.42);
    painter.setBrush(Qt::white);
    painter.drawEllipse(pupil + QPointF(-r * 0.2, -r * 0.25), std::max(0.7, r * 0.24), std::max(0.7, r * 0.24));
}

} // namespace

// Parts paint in figure order. Paths are mapped before stroking, so outline widths stay in picture
// pixels. Stroke parts get no fill and use their own colour as ink.
void paint_figure(QPainter &painter, const Figure &figure, const QTransform &to_picture)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto &part : figure) {
        if (part.finish == Finish::eye) {
            paint_eye(painter, part, to_picture);
            continue;
        }
        const QPainterPath path = to_picture.map(part.path);
        if (part.finish == Finish::shaded)
            paint_shaded(painter, path, part.colour);
        else if (part.finish == Finish::flat)
            painter.fillPath(path, part.colour);
        if (part.outline > 0) {
            const QColor ink = part.finish == Finish::stroke ? part.colour : QColor(18, 14, 12);
            painter.strokePath(path, QPen(ink, part.outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    painter.restore();
}

SeededRandom random_for(std::string_view name)
{
    return SeededRandom::for_name(name);
}

// Four overlapping ellipses are joined with the winding rule, then simplified into one outline.
QPainterPath cloud_outline(QPointF at, qreal size)
{
    QPainterPath cloud;
    cloud.addEllipse(at, size, size * 0.55);
    cloud.addEllipse(at + QPointF(size * 0.8, size * 0.15), size * 0.7, size * 0.45);
    cloud.addEllipse(at + QPointF(-size * 0.8, size * 0.18), size * 0.6, size * 0.4);
    cloud.addEllipse(at + QPointF(size * 0.2, -size * 0.35), size * 0.6, size * 0.5);
    cloud.setFillRule(Qt::WindingFill);
    cloud = cloud.simplified();
    return cloud;
}

// The translate–scale–translate sequence squashes the circle vertically about its own centre,
// keeping that centre in place.
void paint_ground_shadow(QPainter &painter, QPointF centre, qreal radius, qreal squash, int alpha)
{
    QRadialGradient shadow(centre, radius);
    shadow.setColorAt(0, QColor(30, 30, 20, alpha));
    shadow.setColorAt(1, QColor(30, 30, 20, 0));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.scale(1, squash);
    painter.translate(-centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

} // namespace brontolex::pictures
