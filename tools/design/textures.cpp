// SPDX-License-Identifier: GPL-3.0-or-later
#include "textures.h"

#include "colour_ramp.h"
#include "fine_pixels.h"
#include "random_field.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace brontolex {

namespace {

// Each ramp runs from dark to light and is read by colour_ramp at a position t worked out from
// noise below.
constexpr std::array<QRgb, 5> grass_ramp{0xff1e4f10, 0xff2f6f18, 0xff3f8a22, 0xff58a530, 0xff78bf45};
constexpr std::array<QRgb, 4> leafy_ramp{0xff03320a, 0xff064a0c, 0xff0b5e10, 0xff157016};
constexpr std::array<QRgb, 4> stone_ramp{0xff77777a, 0xff898a8b, 0xff9a9a97, 0xffaaa8a2};
constexpr std::array<QRgb, 5> earth_ramp{0xff4a2c14, 0xff62401f, 0xff7a522b, 0xff8f6437, 0xffa37a4a};
constexpr std::array<QRgb, 3> flower_colours{0xfffff27a, 0xffffffff, 0xffffa8d8};

} // namespace

void paint_grass(QImage &image, const QRect &area, std::uint32_t seed)
{
    // The field here and the engine below are both built from seed, so the same seed and area
    // paint the same lawn.
    const RandomField field(seed);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            set_fine_pixels(image, x, y, [&](double fx, double fy) {
                // Patches change over cells of about 33 pixels; tufts are finer across (0.35) than
                // down (0.2). With patches and tufts both at 0.5, t is 0.1 + 0.33 + 0 = 0.43.
                const double patches = field.fbm(fx * 0.03, fy * 0.03, 4);
                const double tufts = field.noise(fx * 0.35, fy * 0.2);
                const double t = 0.1 + 1.1 * (patches - 0.2) + 0.35 * (tufts - 0.5);
                return colour_ramp(grass_ramp, t);
            });
        }
    }

    // The painter works in 1x coordinates. There is one blade per 14 pixels of area: 100 x 70
    // gives 500.
    SeededRandom engine(seed);
    QPainter painter(&image);
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int blades = area.width() * area.height() / 14;
    for (int i = 0; i < blades; ++i) {
        const double x = engine.between(area.left(), area.right() + 1);
        // y may reach 3 rows below the area, so blades rooted just under it can still lean up into
        // it; the clip cuts off the rest.
        const double y = engine.between(area.top(), area.bottom() + 4);
        const double length = engine.between(3, 7);
        const double lean = engine.between(-0.6, 0.6);
        const bool lit = engine.uniform() < 0.55;
        const double local = field.fbm(x * 0.03, y * 0.03, 4);
        // A blade takes the patch colour under its root, the fill's formula without the tufts
        // term, then is lit or shaded.
        const QRgb base = colour_ramp(grass_ramp, 0.1 + 1.1 * (local - 0.2));
        painter.setPen(QPen(QColor(lit ? shade(base, 1.28) : shade(base, 0.62)), 1.0));
        painter.drawLine(QPointF(x, y), QPointF(x + lean * length, y - length));
    }

    // One flower per 2500 pixels but at least one, so a 30 x 30 area still gets one.
    const int flowers = std::max(1, area.width() * area.height() / 2500);
    // Antialiasing is off so the petals and centre land on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < flowers; ++i) {
        const int x = area.left() + static_cast<int>(engine.below(static_cast<unsigned>(area.width())));
        const int y = area.top() + static_cast<int>(engine.below(static_cast<unsigned>(area.height())));
        const QColor petal(flower_colours[engine.below(static_cast<unsigned>(flower_colours.size()))]);
        // A plus sign: a 3 x 1 and a 1 x 3 bar crossing at (x, y), then the centre pixel
        // recoloured orange.
        painter.fillRect(QRect(x - 1, y, 3, 1), petal);
        painter.fillRect(QRect(x, y - 1, 1, 3), petal);
        painter.fillRect(QRect(x, y, 1, 1), QColor(0xffe08a1e));
    }
}

void paint_leafy_panel(QImage &image, const QRect &area, std::uint32_t seed)
{
    const RandomField field(seed);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            set_fine_pixels(image, x, y, [&](double fx, double fy) {
                // Leaves are a little finer down than across; grain adds fine variation around
                // them.
                const double leaves = field.fbm(fx * 0.12, fy * 0.16, 3);
                const double grain = field.noise(fx * 0.7, fy * 0.7);
                return colour_ramp(leafy_ramp, 1.3 * (leaves - 0.25) + 0.25 * (grain - 0.5));
            });
        }
    }
}

void paint_stone(QImage &image, const QRect &area, std::uint32_t seed)
{
    const RandomField field(seed);
    SeededRandom engine(seed);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // One speck per 1x pixel, so the random sequence is the same at any size.
            const double speck = engine.uniform();
            set_fine_pixels(image, x, y, [&](double fx, double fy) {
                const double cloud = field.fbm(fx * 0.09, fy * 0.13, 4);
                const double grit = field.noise(fx * 0.8, fy * 0.8);
                QRgb colour = colour_ramp(stone_ramp, 1.4 * (cloud - 0.25) + 0.35 * (grit - 0.5));
                // Below 0.05 the pixel is darkened and above 0.97 lightened; in between it keeps
                // the cloud colour. speck is drawn once outside the lambda, so every device pixel
                // behind one 1x pixel shares its shade.
                if (speck < 0.05)
                    colour = shade(colour, 0.8);
                else if (speck > 0.97)
                    colour = shade(colour, 1.1);
                return colour;
            });
        }
    }
}

void paint_earth(QImage &image, const QRect &area, std::uint32_t seed)
{
    const RandomField field(seed);
    SeededRandom engine(seed);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // One speck per 1x pixel, so the pebbles after it land in the same places at any size.
            const bool dark = engine.uniform() < 0.06;
            set_fine_pixels(image, x, y, [&](double fx, double fy) {
                const double clods = field.fbm(fx * 0.11, fy * 0.11, 4);
                const double grit = field.noise(fx * 0.9, fy * 0.9);
                const QRgb colour = colour_ramp(earth_ramp, 1.3 * (clods - 0.22) + 0.4 * (grit - 0.5));
                return dark ? shade(colour, 0.75) : colour;
            });
        }
    }

    QPainter painter(&image);
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // At least 3 pebbles, otherwise one per 110 pixels: 100 x 70 gives 63. The engine has already
    // made one draw per pixel of the area, so where the pebbles land depends on the area's size.
    const int pebbles = std::max(3, area.width() * area.height() / 110);
    for (int i = 0; i < pebbles; ++i) {
        const QPointF centre(engine.between(area.left(), area.right()), engine.between(area.top(), area.bottom()));
        const double radius = engine.between(0.9, 2.0);
        const QColor stone = QColor(colour_ramp(stone_ramp, engine.uniform())).darker(115);
        painter.setPen(QPen(QColor(0xff3a2210), 0.7));
        painter.setBrush(stone);
        // An oval 1.3 times wider than tall with a dark brown rim, then a lighter highlight moved
        // up and to the left.
        painter.drawEllipse(centre, radius * 1.3, radius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(stone.lighter(140));
        painter.drawEllipse(centre - QPointF(radius * 0.4, radius * 0.4), radius * 0.45, radius * 0.35);
    }
}

} // namespace brontolex
