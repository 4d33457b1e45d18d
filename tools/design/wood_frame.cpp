// SPDX-License-Identifier: GPL-3.0-or-later
#include "wood_frame.h"

#include "colour_ramp.h"
#include "fine_pixels.h"
#include "random_field.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace brontolex {

namespace {

// Five stops running from dark to light; wood_grain's t chooses a place along them, so a larger t
// gives lighter wood.
constexpr std::array<QRgb, 5> wood_ramp{0xff3d200c, 0xff5e3517, 0xff7f4c24, 0xff9c6433, 0xffb98049};
constexpr QRgb lip_colour = 0xffe2b77c;
constexpr QRgb edge_light = 0xffd9a466;
constexpr QRgb edge_dark = 0xff2a1608;

// Ring bands run across the piece and are bent by a slow warp sampled stretched along the grain.
// Each band boundary is drawn as a dark line, and finer fibre noise varies the tone. The warp and
// the fibre are offset by 0.5 before they shift the base t of 0.58.
QRgb wood_grain(const RandomField &field, double along, double across)
{
    const double warp = field.fbm(along * 0.018, across * 0.07, 3);
    const double rings = across * 0.3 + warp * 5.5;
    const double ring = rings - std::floor(rings);
    // The line is 1 at a band boundary (ring 0 or 1) and 0 at mid-band. For example, ring 0.1
    // gives 0.8^6 ≈ 0.26, so only a thin stripe darkens noticeably.
    const double grain_line = std::pow(1 - 2 * std::min(ring, 1 - ring), 6);
    const double fibre = field.noise(along * 0.05, across * 1.3);
    const double t = 0.58 + 0.6 * (warp - 0.5) + 0.4 * (fibre - 0.5) - 0.55 * grain_line;
    return colour_ramp(wood_ramp, t);
}

// Brightness of a rounded moulding: facing runs from +1 at the outer edge to -1
// at the inner edge; pieces lit from the top left brighten where they face out.
double moulding_light(double depth, bool faces_light)
{
    // For example, depth 0 gives 1.22 on a lit piece, depth 0.5 gives 1, and depth 1 gives 0.78.
    // The clamp keeps fine depths outside 0..1 at the end values.
    const double facing = std::cos(std::numbers::pi * std::clamp(depth, 0.0, 1.0));
    return 1 + (faces_light ? 0.22 : -0.22) * facing;
}

// The order must match the index order of widths, distances and ratios (top, left, bottom, right),
// because a side is cast straight from its array index.
enum class Side { Top, Left, Bottom, Right };

} // namespace

void paint_wood_frame(QImage &image, const QRect &outer, const QRect &inner, std::uint32_t seed)
{
    const RandomField field(seed);
    // QRect's bottom() and right() are inclusive, so outer 0..99 with inner 10..89 gives a width
    // of 10 on every side.
    const std::array<int, 4> widths{inner.top() - outer.top(), inner.left() - outer.left(),
                                    outer.bottom() - inner.bottom(), outer.right() - inner.right()};
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (inner.contains(x, y))
                continue;
            // These are whole 1x pixel distances from each outer edge. They choose the edge and
            // lip bands, so those bands stay the same at every density.
            const std::array<int, 4> distances{y - outer.top(), x - outer.left(), outer.bottom() - y,
                                               outer.right() - x};
            set_fine_pixels(image, x, y, [&](double fx, double fy) {
                // The mitres and the grain follow the fine pixel; the edge and
                // lip bands keep the whole pixels of the 1x picture.
                const std::array<double, 4> fine{fy - outer.top(), fx - outer.left(), outer.bottom() - fy,
                                                 outer.right() - fx};
                // The piece a pixel belongs to is the one it is relatively deepest in:
                // that draws the 45-degree mitres from each outer corner to the inner one.
                std::array<double, 4> ratios{};
                for (std::size_t side = 0; side < 4; ++side)
                    ratios[side] = (fine[side] + 0.5) / std::max(widths[side], 1);
                // On an exact tie, min_element keeps the first entry, so the earlier side in Top,
                // Left, Bottom, Right order wins the mitre.
                const auto nearest =
                    static_cast<std::size_t>(std::min_element(ratios.begin(), ratios.end()) - ratios.begin());
                const auto side = static_cast<Side>(nearest);
                const bool horizontal = side == Side::Top || side == Side::Bottom;
                const int depth = distances[nearest];
                const int width = widths[nearest];

                const double along = horizontal ? fx : fy;
                // The grain runs along each piece. Each side is shifted 40 across, so the four
                // pieces sample different stretches of the field instead of repeating the same
                // grain.
                const double across = fine[nearest] + 40.0 * static_cast<double>(nearest);
                const bool faces_light = side == Side::Top || side == Side::Left;
                QRgb colour =
                    shade(wood_grain(field, along, across), moulding_light((fine[nearest] + 0.5) / width, faces_light));

                // Excluding the winning side leaves the runner-up. Its ratio gap times the width
                // is roughly the pixel distance to the mitre, and under 0.9 the pixel darkens into
                // a joint line. In the example above, (0.35 − 0.275) × 20 = 1.5, so there is no
                // seam.
                std::array<double, 4> others = ratios;
                others[nearest] = 1e9;
                const double seam = (*std::min_element(others.begin(), others.end()) - ratios[nearest]) * width;
                if (seam < 0.9)
                    colour = shade(colour, 0.7);

                // The order of the tests decides thin pieces. With width 1, depth 0 takes the edge
                // colour and no lip shows. With width 2, a shadowed piece's depth 1 is darkened
                // before the lip test is reached.
                if (depth == 0)
                    colour = faces_light ? edge_light : edge_dark;
                else if (depth == 1 && !faces_light)
                    colour = shade(colour, 0.7);
                else if (depth == width - 1)
                    colour = lip_colour;
                else if (depth == width - 2)
                    colour = mix(colour, lip_colour, 0.35);
                return colour;
            });
        }
    }
}

// Every row is lit as a piece facing the light. Across is offset by 200, away from the frame
// pieces' offsets of 0 to 120, so the same seed gives different grain.
void paint_wood_bar(QImage &image, const QRect &bar, std::uint32_t seed)
{
    const RandomField field(seed);
    for (int y = bar.top(); y <= bar.bottom(); ++y) {
        const int depth = y - bar.top();
        for (int x = bar.left(); x <= bar.right(); ++x) {
            set_fine_pixels(image, x, y, [&](double fx, double fy) {
                const double fine_depth = fy - bar.top();
                QRgb colour = shade(wood_grain(field, fx, fine_depth + 200.0),
                                    moulding_light((fine_depth + 0.5) / bar.height(), true));
                // depth 0 is tested first, so a bar one pixel high shows only edge_light.
                if (depth == 0)
                    colour = edge_light;
                else if (y == bar.bottom())
                    colour = edge_dark;
                return colour;
            });
        }
    }
}

} // namespace brontolex
