// SPDX-License-Identifier: GPL-3.0-or-later
#include "family_tree.h"

#include "panel_canvas.h"

#include "catalogue/lookup.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace brontolex::panels {

namespace {

// The branching, root first; a node names its parent by index. Internal
// nodes have no caption (only the two halves have a name); the leaves carry the family captions' words, the
// name a child can use, and the species figure of a typical member.
struct Branch
{
    // Index of the parent row, -1 only at the root; each parent index is below its child's, which
    // lay_out's backward pass relies on.
    int parent;
    // Empty on every internal row, which is what is_leaf tests; on a leaf it must equal the
    // trimmed caption exactly.
    std::string_view family;
    const char *friendly;
    std::string_view member;
};

// Rows 0 to 12 are forks and the leaves follow, those of the lizard-hipped half (13 to 23) before
// the bird-hipped ones (24 to 32); lay_out spaces the tips in this order.
constexpr std::array<Branch, 33> tree{{
    /* 0 */ {-1, {}, "dinosaurs", {}},
    /* 1 */ {0, {}, "lizard-hipped", {}},
    /* 2 */ {0, {}, "bird-hipped", {}},
    /* 3 */ {1, {}, nullptr, {}},   // meat-eaters
    /* 4 */ {1, {}, nullptr, {}},   // long-necks
    /* 5 */ {3, {}, nullptr, {}},   // coelurosaurs and their kin
    /* 6 */ {5, {}, nullptr, {}},   // raptors and their kin
    /* 7 */ {4, {}, nullptr, {}},   // sauropods
    /* 8 */ {2, {}, nullptr, {}},   // all but the earliest
    /* 9 */ {8, {}, nullptr, {}},   // armoured: thyreophorans
    /* 10 */ {8, {}, nullptr, {}},  // cerapods
    /* 11 */ {10, {}, nullptr, {}}, // ornithopods
    /* 12 */ {10, {}, nullptr, {}}, // frilled and domed
    {3, "THEROPODA MISC", "other meat-eaters", "coelphy.bmp"},
    {3, "CARNOSAURS", "big meat-eaters", "allo.bmp"},
    {5, "COELUROSAURS", "bird cousins", "comp.bmp"},
    {5, "TYRANNOSAURIDS", "tyrant kings", "tyranno.bmp"},
    {5, "ORNITHOMIMOSAURS", "ostrich dinosaurs", "ornith.bmp"},
    {6, "DROMAEOSAURIDS", "raptors", "deino.bmp"},
    {6, "SAURORNITHOIDIDS", "big-eyed hunters", "troodon.bmp"},
    {4, "PROSAUROPODS", "early long-necks", "plate.bmp"},
    {7, "SAUROPODS MISC", "other giant long-necks", "camara.bmp"},
    {7, "BRACHIOSAURIDS", "tall giants", "brach.bmp"},
    {7, "DIPLODOCIDS", "whip-tailed giants", "diplo.bmp"},
    {2, "FABROSAURIDS", "little plant-eaters", "fabro.bmp"},
    {8, "HETERODONTOSAURID", "tusked plant-eaters", "lanasaur.bmp"},
    {9, "STEGOSAURIA", "plated dinosaurs", "stego.bmp"},
    {9, "ANKYLOSAURIA", "armoured tanks", "ankly.bmp"},
    {11, "HYPSILOPHODONTIDS", "fast runners", "hypsil.bmp"},
    {11, "IGUANODONTIDS", "thumb-spikes", "iguano.bmp"},
    {11, "HADROSAURIDS", "duck-bills", "hadro.bmp"},
    {12, "PACHYCEPHALOSAURIA", "bone-heads", "pach.bmp"},
    {12, "CERATOPSIA", "horned faces", "tricer.bmp"},
}};

constexpr int lizard_hipped = 1;

// In 1x picture units with y growing downward: the root fork at root_y, the deepest forks at
// fork_top, and all tips higher still at tip_y.
constexpr qreal root_y = 114;
constexpr qreal fork_top = 74;
constexpr qreal tip_y = 60;
constexpr qreal margin_x = 16;

// Strips spaces only: "  CARNOSAURS " gives "CARNOSAURS", and an all-space text gives an empty
// view.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Parent steps up to the root: row 0 is depth 0, rows 1 and 2 depth 1, and row 6 (6, 5, 3, 1, 0)
// depth 4.
int depth_of(int node)
{
    int depth = 0;
    for (; tree[static_cast<size_t>(node)].parent >= 0; node = tree[static_cast<size_t>(node)].parent)
        ++depth;
    return depth;
}

// True when node is leaf itself or any ancestor of it, the root included.
bool on_path(int node, int leaf)
{
    for (int at = leaf; at >= 0; at = tree[static_cast<size_t>(at)].parent)
        if (at == node)
            return true;
    return false;
}

bool is_leaf(const Branch &branch)
{
    return !branch.family.empty();
}

struct Layout
{
    std::array<QPointF, tree.size()> at;
};

// Climbs until the parent is the root, so every row below the root gives 1 or 2; the root gives 0.
int half_of(int node)
{
    while (node >= 0 && tree[size_t(node)].parent > 0)
        node = tree[size_t(node)].parent;
    return node;
}

// Leaves spread along the top in table order, the two halves of the tree a
// step apart; a fork sits over the middle of its children, higher the
// deeper it lies.
Layout lay_out()
{
    Layout layout;
    int max_depth = 0;
    std::vector<int> leaves;
    for (int node = 0; node < int(tree.size()); ++node) {
        if (is_leaf(tree[size_t(node)]))
            leaves.push_back(node);
        else
            max_depth = std::max(max_depth, depth_of(node));
    }
    std::vector<qreal> slots;
    qreal slot = 0;
    // Slots advance 1 within a half and 1.8 across the halves: rows 13 to 23 take 0 to 10, row 24
    // takes 11.8, and row 32 ends at 19.8.
    for (size_t i = 0; i < leaves.size(); ++i) {
        if (i > 0)
            slot += half_of(leaves[i]) == half_of(leaves[i - 1]) ? 1 : 1.8;
        slots.push_back(slot);
    }
    // (593 - 32) / 19.8 is about 28.3 px a slot, putting the first tip at x 16 and the last at
    // 577.
    const qreal step = (tree_picture_width - 2 * margin_x) / slots.back();
    for (size_t i = 0; i < leaves.size(); ++i)
        layout.at[size_t(leaves[i])] = {margin_x + step * slots[i], tip_y};
    // Backwards, so every child, having the higher index, is placed before its fork.
    for (int node = int(tree.size()) - 1; node >= 0; --node) {
        if (is_leaf(tree[size_t(node)]))
            continue;
        qreal left = 1e9, right = -1e9;
        for (size_t child = 0; child < tree.size(); ++child) {
            if (tree[child].parent != node)
                continue;
            left = std::min(left, layout.at[child].x());
            right = std::max(right, layout.at[child].x());
        }
        // Depth 0 gives 114, depth 1 gives 114 - 40 / 4 = 104, depth 4 gives 74; max_depth counts
        // forks only.
        const qreal y = root_y - (root_y - fork_top) * depth_of(node) / qreal(max_depth);
        layout.at[size_t(node)] = {(left + right) / 2, y};
    }
    return layout;
}

// From a fork across and up to one of its children, with a rounded elbow.
QPainterPath twig(QPointF from, QPointF to)
{
    QPainterPath path(from);
    // The elbow radius is capped at 6 and at both distances, so a child straight above its fork
    // gets a plain vertical line.
    const qreal bend = std::min({6.0, std::abs(to.x() - from.x()), from.y() - to.y()});
    const qreal way = to.x() < from.x() ? -1 : 1;
    // From (100,104) to (50,74): a line to (56,104), a curve to (50,98), then straight up to
    // (50,74).
    path.lineTo(to.x() - way * bend, from.y());
    path.quadTo(to.x(), from.y(), to.x(), from.y() - bend);
    path.lineTo(to);
    return path;
}

void paint_background(QPainter &painter)
{
    QLinearGradient shade(0, 0, 0, tree_picture_height);
    shade.setColorAt(0, QColor(0x24, 0x64, 0x34));
    shade.setColorAt(1, QColor(0x0c, 0x36, 0x18));
    painter.fillRect(QRectF(0, 0, tree_picture_width, tree_picture_height), shade);
}

} // namespace

QImage draw_family_tree(std::string_view caption, int density)
{
    const auto found = std::ranges::find(tree, trimmed(caption), &Branch::family);
    // Internal rows have an empty family, so without the empty check an empty caption would match
    // the root.
    if (trimmed(caption).empty() || found == tree.end())
        throw std::runtime_error("no place on the family tree for \"" + std::string(caption) + '"');
    const int chosen = int(found - tree.begin());
    const Layout layout = lay_out();

    QImage image = blank_picture(tree_picture_width, tree_picture_height, density);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_background(painter);

    // The two great halves of the tree, named low down by their forks.
    const QColor dim(0x9c, 0xb8, 0x8c);
    const QColor lit(0xff, 0xd8, 0x3a);
    const QColor ink(0x10, 0x20, 0x10);
    // Row 0 has no parent to draw from; rows on the lit path are skipped here and drawn lit below.
    for (size_t node = 1; node < tree.size(); ++node) {
        if (on_path(int(node), chosen))
            continue;
        const QPointF from = layout.at[size_t(tree[node].parent)];
        painter.strokePath(twig(from, layout.at[node]), QPen(dim, 2.2, Qt::SolidLine, Qt::RoundCap));
    }
    // Each lit twig is a 7 px dark stroke under a 4.5 px lit one, leaving a dark edge about 1.25
    // px wide on each side.
    for (int node = chosen; tree[size_t(node)].parent >= 0; node = tree[size_t(node)].parent) {
        const QPainterPath path = twig(layout.at[size_t(tree[size_t(node)].parent)], layout.at[size_t(node)]);
        painter.strokePath(path, QPen(ink, 7, Qt::SolidLine, Qt::RoundCap));
        painter.strokePath(path, QPen(lit, 4.5, Qt::SolidLine, Qt::RoundCap));
    }
    painter.setPen(QPen(ink, 1));
    for (size_t node = 0; node < tree.size(); ++node) {
        const bool mine = on_path(int(node), chosen);
        // The chosen leaf gets radius 6, other leaves and lit forks 3.5, other forks 2.5; the dots
        // are drawn after the twigs so they cover the twig ends.
        const qreal r = is_leaf(tree[node]) ? (int(node) == chosen ? 6 : 3.5) : (mine ? 3.5 : 2.5);
        painter.setBrush(mine ? lit : dim);
        painter.drawEllipse(layout.at[node], r, r);
    }
    // Each half's name is centred under its fork, its box bottom 4 px above the picture's bottom
    // edge.
    for (const int fork : {1, 2}) {
        const QPointF at = layout.at[size_t(fork)];
        const bool mine = on_path(fork, chosen);
        QPainterPath label = lettering(latin1(tree[size_t(fork)].friendly), 11, {0, 0});
        const QRectF box = label.boundingRect();
        label.translate(-box.center());
        label.translate(at.x(), tree_picture_height - 4 - box.height() / 2);
        paint_lettering(painter, label, mine ? lit : dim, ink, 3);
    }

    // The chosen family: its member stands over its tip, its name beside it.
    const QPointF tip = layout.at[size_t(chosen)];
    constexpr qreal card_width = 92, card_height = 46;
    // Keeps the 92-wide card at least 2 px inside both edges: a tip at x 16 gives -30, which is
    // clamped to 2.
    const qreal card_x = std::clamp(tip.x() - card_width / 2, 2.0, tree_picture_width - card_width - 2);
    // A tip in the left half puts the name to the right of the figure, where the picture has more
    // room.
    const bool text_right = tip.x() < tree_picture_width / 2;
    const QRectF member = paint_species(painter, found->member, QRectF(card_x, 4, card_width, card_height),
                                        text_right ? Facing::right : Facing::left);
    const QString name = latin1(found->family);
    const QString friendly = latin1(found->friendly);
    const QPainterPath big = lettering(name, 15, {0, 0});
    const QPainterPath small = lettering(friendly, 12, {0, 0}, false);
    const qreal text_width = std::max(big.boundingRect().width(), small.boundingRect().width());
    // The text column is as wide as the wider of the two lines and starts 8 px beyond the figure's
    // landed box.
    const qreal text_centre = text_right ? member.right() + 8 + text_width / 2 : member.left() - 8 - text_width / 2;
    paint_lettering(painter, big.translated(text_centre, 18), lit, ink, 3.5);
    paint_lettering(painter, small.translated(text_centre, 37), Qt::white, ink, 3);
    painter.end();
    return image;
}

} // namespace brontolex::panels
