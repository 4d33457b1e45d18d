// SPDX-License-Identifier: GPL-3.0-or-later
#include "indexed_image.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

namespace brontolex {

namespace {

// One distinct colour of the picture and how many pixels have it. The counts weight the median
// cut's choice of box, split point and average.
struct Swatch
{
    QRgb colour;
    qint64 count;
};

// Axis 0 is red, 1 green, and any other value blue; the box code only passes 0 to 2.
int component(QRgb colour, int axis)
{
    switch (axis) {
    case 0:
        return qRed(colour);
    case 1:
        return qGreen(colour);
    default:
        return qBlue(colour);
    }
}

// A box of the median cut: a run of swatches in one vector.
struct Box
{
    std::vector<Swatch> swatches;

    // Returns the channel with the widest spread of values in the box, and that spread. Only a
    // strictly larger range replaces the best, so ties keep the lower axis: red 10..60 and green
    // 0..50 both span 50, and red wins. minmax_element needs at least one swatch; median_cut only
    // asks boxes of two or more.
    std::pair<int, int> widest_axis() const
    {
        int best_axis = 0;
        int best_range = -1;
        for (int axis = 0; axis < 3; ++axis) {
            const auto [low, high] =
                std::minmax_element(swatches.begin(), swatches.end(), [axis](const Swatch &a, const Swatch &b) {
                    return component(a.colour, axis) < component(b.colour, axis);
                });
            const int range = component(high->colour, axis) - component(low->colour, axis);
            if (range > best_range) {
                best_range = range;
                best_axis = axis;
            }
        }
        return {best_axis, best_range};
    }

    qint64 pixels() const
    {
        qint64 total = 0;
        for (const Swatch &swatch : swatches)
            total += swatch.count;
        return total;
    }

    // Pixel-weighted mean of each channel, rounded to nearest by adding half the total before
    // dividing: a sum of 3 over 2 pixels gives (3 + 1) / 2 = 2. It divides by the total, so the
    // box must hold at least one pixel.
    QRgb average() const
    {
        std::array<qint64, 3> sums{};
        const qint64 total = pixels();
        for (const Swatch &swatch : swatches)
            for (int axis = 0; axis < 3; ++axis)
                sums[static_cast<std::size_t>(axis)] += component(swatch.colour, axis) * swatch.count;
        return qRgb(static_cast<int>((sums[0] + total / 2) / total), static_cast<int>((sums[1] + total / 2) / total),
                    static_cast<int>((sums[2] + total / 2) / total));
    }
};

// Splits the colours into at most wanted boxes and returns each box's average. Fewer come back
// when no box is left worth splitting, and none when there are no colours.
std::vector<QRgb> median_cut(std::vector<Swatch> swatches, int wanted)
{
    std::vector<Box> boxes;
    if (wanted <= 0)
        return {};
    if (!swatches.empty())
        boxes.push_back(Box{std::move(swatches)});
    while (static_cast<int>(boxes.size()) < wanted) {
        // Split where it helps most: a wide box that many pixels fall into.
        std::size_t chosen = boxes.size();
        qint64 best_score = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].swatches.size() < 2)
                continue;
            // Channel spread times pixel count: a box spanning 100 with 50 pixels (5000) is split
            // before one spanning 200 with 20 pixels (4000).
            const qint64 score = boxes[i].widest_axis().second * boxes[i].pixels();
            if (score > best_score) {
                best_score = score;
                chosen = i;
            }
        }
        if (chosen == boxes.size())
            break;
        Box &box = boxes[chosen];
        const int axis = box.widest_axis().first;
        // stable_sort keeps the histogram's order among swatches equal on this axis, so the same
        // cut comes out every run.
        std::stable_sort(box.swatches.begin(), box.swatches.end(), [axis](const Swatch &a, const Swatch &b) {
            return component(a.colour, axis) < component(b.colour, axis);
        });
        const qint64 half = box.pixels() / 2;
        qint64 running = 0;
        // The cut stays between 1 and size - 1, so both halves keep at least one swatch. With
        // counts 5, 1, 1, 1 half is 4; running reaches 5 at cut 1, so the first swatch stays alone
        // and the other three move up.
        std::size_t cut = 1;
        for (; cut < box.swatches.size() - 1; ++cut) {
            running += box.swatches[cut - 1].count;
            if (running >= half)
                break;
        }
        // The upper half is copied before resize shrinks the box, and push_back comes last because
        // it can reallocate boxes and leave the box reference dangling.
        Box upper{std::vector<Swatch>(box.swatches.begin() + static_cast<std::ptrdiff_t>(cut), box.swatches.end())};
        box.swatches.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> colours;
    for (const Box &box : boxes)
        colours.push_back(box.average());
    return colours;
}

// Weighted squared distance; the largest, 9 * 255 * 255, fits easily in an int.
int distance(QRgb a, QRgb b)
{
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    // Weighted towards green, as the eye is.
    return 3 * red * red + 4 * green * green + 2 * blue * blue;
}

} // namespace

QImage to_indexed(const QImage &picture, std::span<const QRgb> key_colours, int colour_count)
{
    // RGB32 lets each scan line be read as QRgb words. The alpha byte is forced to 0xff below so
    // colours compare equal to the opaque palette entries.
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);

    // std::map keeps colours sorted, so the swatches, and with them the median cut, come out the
    // same every run.
    std::map<QRgb, qint64> histogram;
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            ++histogram[line[x] | 0xff000000];
    }
    std::vector<Swatch> others;
    // Colours equal to a key colour stay out of the cut, since the key's own entry already matches
    // them exactly.
    for (const auto &[colour, count] : histogram)
        if (std::find(key_colours.begin(), key_colours.end(), colour) == key_colours.end())
            others.push_back({colour, count});

    QList<QRgb> palette(key_colours.begin(), key_colours.end());
    // The cut fills only the entries left after the keys. With as many keys as colour_count,
    // wanted is zero or less and nothing is added.
    for (QRgb colour : median_cut(std::move(others), colour_count - static_cast<int>(palette.size())))
        palette.append(colour);

    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // Rows are padded to whole words and BMP writes the padding too: clear it,
    // or stray memory makes two runs differ. QImage::fill() leaves it alone.
    std::memset(indexed.bits(), 0, static_cast<std::size_t>(indexed.sizeInBytes()));
    // Maps each source colour to its palette index, so the palette search runs once per distinct
    // colour rather than once per pixel.
    std::unordered_map<QRgb, uchar> nearest;
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb colour = line[x] | 0xff000000;
            auto found = nearest.find(colour);
            if (found == nearest.end()) {
                // The first of equally near entries wins, so key colours beat look-alikes.
                int best = 0;
                // Strict < keeps the earlier index on ties, and the keys sit at the front of the
                // palette.
                for (int i = 1; i < palette.size(); ++i)
                    if (distance(colour, palette[i]) < distance(colour, palette[best]))
                        best = i;
                found = nearest.emplace(colour, static_cast<uchar>(best)).first;
            }
            out[x] = found->second;
        }
    }
    return indexed;
}

} // namespace brontolex
