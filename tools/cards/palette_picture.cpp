// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette_picture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <vector>

namespace brontolex::cards {

namespace {

struct Swatch
{
    QRgb colour;
    int count;
};

// Axis 0 reads red, 1 reads green, and any other value reads blue.
int channel(QRgb colour, int axis)
{
    return axis == 0 ? qRed(colour) : axis == 1 ? qGreen(colour) : qBlue(colour);
}

// A group of distinct colours that ends up as one palette entry, the pixel-weighted average of its
// swatches.
struct Box
{
    std::vector<Swatch> swatches;
    int axis = 0;  // the channel the colours spread over most
    int range = 0; // how far they spread along it
    qint64 pixels = 0;

    // Starting range at -1 makes the first channel win even when every swatch shares its value, so
    // axis is always set; a box of one colour ends with range 0, which median_cut takes as
    // unsplittable.
    void measure()
    {
        range = -1;
        pixels = 0;
        for (const Swatch &s : swatches)
            pixels += s.count;
        for (int a = 0; a < 3; ++a) {
            const auto [low, high] =
                std::minmax_element(swatches.begin(), swatches.end(), [a](const Swatch &l, const Swatch &r) {
                    return channel(l.colour, a) < channel(r.colour, a);
                });
            if (channel(high->colour, a) - channel(low->colour, a) > range) {
                range = channel(high->colour, a) - channel(low->colour, a);
                axis = a;
            }
        }
    }

    // Each channel is weighted by pixel count and rounded to nearest by adding half the pixels
    // first: red 10 on 1 pixel and red 20 on 3 pixels give (70 + 2) / 4 = 18.
    QRgb average() const
    {
        std::array<qint64, 3> sums{};
        for (const Swatch &s : swatches)
            for (int a = 0; a < 3; ++a)
                sums[size_t(a)] += qint64(channel(s.colour, a)) * s.count;
        auto mean = [&](int a) { return int((sums[size_t(a)] + pixels / 2) / pixels); };
        return qRgb(mean(0), mean(1), mean(2));
    }
};

// The box chosen to split is the one with the largest range times pixels. It is cut at its pixel
// median along its widest channel. Splitting stops at palette_size boxes, or earlier when every
// box holds a single colour, so a picture with few colours gets fewer entries.
std::vector<QRgb> median_cut(std::vector<Swatch> swatches)
{
    std::vector<Box> boxes(1);
    boxes[0].swatches = std::move(swatches);
    boxes[0].measure();
    while (boxes.size() < size_t(palette_size)) {
        // Split the box where a cut helps most: wide, and many pixels in it.
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box &l, const Box &r) {
            return qint64(l.range) * l.pixels < qint64(r.range) * r.pixels;
        });
        if (widest->range <= 0)
            break;
        Box &box = *widest;
        // Equal channel values keep the histogram's ascending colour order, so every run cuts the
        // same way.
        std::stable_sort(box.swatches.begin(), box.swatches.end(), [axis = box.axis](const Swatch &l, const Swatch &r) {
            return channel(l.colour, axis) < channel(r.colour, axis);
        });
        qint64 running = 0;
        size_t cut = 1;
        // The cut stays between 1 and size - 1, so both halves keep a swatch. For counts 5, 1, 1,
        // 1 (8 pixels), the first step gives running 5, and 10 >= 8 stops it at cut 1: {5} below
        // and {1, 1, 1} above.
        for (; cut + 1 < box.swatches.size(); ++cut) {
            running += box.swatches[cut - 1].count;
            if (running * 2 >= box.pixels)
                break;
        }
        Box upper;
        upper.swatches.assign(box.swatches.begin() + qsizetype(cut), box.swatches.end());
        box.swatches.resize(cut);
        box.measure();
        upper.measure();
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> colours;
    for (const Box &box : boxes)
        colours.push_back(box.average());
    return colours;
}

// This is the squared channel difference, with green weighted most and blue least: a difference of
// 10 in red alone scores 300.
int distance(QRgb a, QRgb b)
{
    const int red = qRed(a) - qRed(b), green = qGreen(a) - qGreen(b), blue = qBlue(a) - qBlue(b);
    return 3 * red * red + 4 * green * green + 2 * blue * blue;
}

} // namespace

QImage to_palette_picture(const QImage &painted)
{
    const QImage source = painted.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> histogram;
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            ++histogram[line[x] | 0xff000000];
    }
    std::vector<Swatch> swatches;
    for (const auto &[colour, count] : histogram)
        swatches.push_back({colour, count});
    const std::vector<QRgb> used = median_cut(std::move(swatches));

    // The table always has all 256 entries; the ones no pixel needs stay black.
    QList<QRgb> table(palette_size, qRgb(0, 0, 0));
    // median_cut never returns more than palette_size colours, so the copy fits the table.
    std::copy(used.begin(), used.end(), table.begin());
    QImage picture(source.size(), QImage::Format_Indexed8);
    picture.setColorTable(table);
    // BMP writes each row's padding too; stray memory there would make two
    // runs differ.
    std::memset(picture.bits(), 0, size_t(picture.sizeInBytes()));
    // Caches the chosen index per distinct colour, so the linear palette search runs once per
    // colour rather than once per pixel; on a tie the strict < keeps the lower index.
    std::map<QRgb, uchar> nearest;
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = picture.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb colour = line[x] | 0xff000000;
            auto found = nearest.find(colour);
            if (found == nearest.end()) {
                size_t best = 0;
                for (size_t i = 1; i < used.size(); ++i)
                    if (distance(colour, used[i]) < distance(colour, used[best]))
                        best = i;
                found = nearest.emplace(colour, uchar(best)).first;
            }
            out[x] = found->second;
        }
    }
    return picture;
}

} // namespace brontolex::cards
