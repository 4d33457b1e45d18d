// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace brontolex {

// How a control stacks: controls that take input (buttons, text boxes, the
// combo box) always lie above the ones that only show something (labels,
// pictures, shapes, lines).
enum class Layer { input, picture, none };

// One row of a window's control table: the control's design name, its
// layer, its place and size in the client area, and its place in the Tab
// order (0: not in it). A window's table lists its controls in stacking
// order from the top down.
struct ControlSpec
{
    std::u16string_view name;
    Layer layer;
    QRect place;
    int focus = 0;
};

// The row of `table` named `name`. Used in constant expressions, a name that
// is not in the table does not compile.
template <std::size_t N>
consteval const ControlSpec &control_spec(const std::array<ControlSpec, N> &table, std::u16string_view name)
{
    for (const ControlSpec &row : table) {
        if (row.name == name)
            return row;
    }
    throw "no control of that name in the window's control table";
}

// The controls of `table` as found among the children of `client`, in table
// order. A row without its control is a programming error.
std::vector<QWidget *> controls_in_table(const QWidget *client, std::span<const ControlSpec> table);

// Raises the controls so that they stack as the table says: within a layer,
// earlier rows above later ones, and the input layer above the picture one.
void apply_stacking(const QWidget *client, std::span<const ControlSpec> table);

// Chains the Tab order through the rows that have a focus position.
void apply_focus_order(const QWidget *client, std::span<const ControlSpec> table);

} // namespace brontolex
