// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRgb>
#include <QStringList>
#include <QStringView>
#include <QWidget>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <variant>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace brontolex {

class CircleShape;
class ImageBox;
class LineShape;
class PictureButton;

// How a control stacks: controls that take input (buttons, text boxes, the
// combo box) always lie above the ones that only show something (labels,
// pictures, shapes, lines).
enum class Layer { input, picture };

// What a row makes.
enum class ControlKind {
    push_button,    // QPushButton: caption in the design font; Enter presses it
    picture_button, // PictureButton: picture, caption in the bold design font
    text_box,       // QPlainTextEdit, read-only, with a vertical scroll bar
    text_field,     // QPlainTextEdit of one line, frameless, no scroll bars
    list,           // QComboBox with an edit field that adds nothing to the list
    label,          // CaptionLabel: plain text, aligned to the top
    image_box,      // ImageBox
    marker,         // CircleShape with a black border
    line,           // LineShape in black, from the place's top-left to its bottom-right
};

// What a control looks like when its window is made. Each kind reads the
// fields that concern it and leaves the others.
struct ControlLook
{
    QStringView caption = {}; // the text it shows at first
    double points = 0;        // design font size in points
    bool bold = false;
    bool centred = false;                // labels: centred, otherwise left-aligned
    std::optional<QRgb> colour = {};     // text colour, or a marker's fill
    std::optional<QRgb> background = {}; // a background of its own
    QStringView picture = {};            // a resource picture (":/design/rock.bmp")
    QStringView accessible_name = {};    // for controls that show no text of their own
    bool bordered = false;               // image boxes: a single-line border
    bool draggable = false;              // image boxes: a grey outline follows the mouse
    bool disabled = false;
    bool arrow_cursor = false; // text boxes: the arrow, not the text cursor
    bool word_wrap = false;    // labels
};

// The member of a window's controls struct that a row's control fills, if
// any.
template <typename Controls>
using ControlMember = std::variant<std::monostate, QPushButton * Controls::*, PictureButton * Controls::*,
                                   QPlainTextEdit * Controls::*, QComboBox * Controls::*, QLabel * Controls::*,
                                   ImageBox * Controls::*, CircleShape * Controls::*, LineShape * Controls::*>;

// One control of a window, written once: its design name (which becomes its
// objectName), what it is, its place in the client area, its layer, its place
// in the Tab order (0: not in it), its place among the panel controls, which
// start hidden and which the window hides together (0: no panel control), the
// member it fills and its look.
// A window's table lists its controls in stacking order from the top down.
template <typename Controls> struct ControlRow
{
    QStringView name;
    ControlKind kind;
    QRect place;
    Layer layer;
    int focus = 0;
    int panel = 0;
    ControlMember<Controls> member = {};
    ControlLook look = {};
};

// Whether no two rows of a table share a design name, a Tab position or a
// panel position. Windows check their tables with it as they compile.
constexpr bool same_name(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

template <typename Row, std::size_t N> constexpr bool rows_are_distinct(const std::array<Row, N> &table)
{
    for (std::size_t a = 0; a < N; ++a) {
        for (std::size_t b = a + 1; b < N; ++b) {
            if (same_name(table[a].name, table[b].name))
                return false;
            if (table[a].focus > 0 && table[a].focus == table[b].focus)
                return false;
            if (table[a].panel > 0 && table[a].panel == table[b].panel)
                return false;
        }
    }
    return true;
}

// Makes controls as their rows say, children of `client`. A picture that
// several controls show is read once.
class ControlMaker
{
public:
    explicit ControlMaker(QWidget *client);
    QWidget *make(QStringView name, ControlKind kind, QRect place, const ControlLook &look);

private:
    QPixmap picture(QStringView path);

    QWidget *client_;
    std::vector<std::pair<QStringView, QPixmap>> pictures_;
};

// Raises the controls, given in table order with their layers, so that they
// stack as the table says: within a layer, earlier rows above later ones, and
// the input layer above the picture one.
void apply_stacking(std::span<QWidget *const> controls, std::span<const Layer> layers);

// Chains the Tab order through the controls that have a focus position.
void apply_focus_order(std::span<QWidget *const> controls, std::span<const int> focus);

// Puts a control made for a row into the row's member; a control that is
// not of the member's class is a programming error. Defined for each class
// a ControlMember can hold, so windows need not know every class.
template <typename Class> void fill_member(Class *&member, QWidget *control);

// The widget a member holds.
template <typename Class> QWidget *as_widget(Class *control);

// Makes every control of `table` in `client`, fills the members of
// `controls`, stacks them and chains their Tab order. A row whose kind does
// not make the class of its member is a programming error.
template <typename Controls>
void make_controls(QWidget *client, std::span<const ControlRow<Controls>> table, Controls &controls)
{
    ControlMaker maker(client);
    std::vector<QWidget *> made;
    std::vector<Layer> layers;
    std::vector<int> focus;
    for (const ControlRow<Controls> &row : table) {
        QWidget *widget = maker.make(row.name, row.kind, row.place, row.look);
        std::visit(
            [&]<typename Member>(Member member) {
                if constexpr (!std::is_same_v<Member, std::monostate>)
                    fill_member(controls.*member, widget);
            },
            row.member);
        made.push_back(widget);
        layers.push_back(row.layer);
        focus.push_back(row.focus);
    }
    apply_stacking(made, layers);
    apply_focus_order(made, focus);
}

// The design names of a table's rows, in table order.
template <typename Controls> QStringList control_names(std::span<const ControlRow<Controls>> table)
{
    QStringList names;
    for (const ControlRow<Controls> &row : table)
        names << row.name.toString();
    return names;
}

// The control a row's member holds, or null for a row that fills none.
template <typename Controls> QWidget *member_control(const Controls &controls, const ControlMember<Controls> &member)
{
    return std::visit(
        [&]<typename Member>(Member held) -> QWidget * {
            if constexpr (std::is_same_v<Member, std::monostate>)
                return nullptr;
            else
                return as_widget(controls.*held);
        },
        member);
}

// The controls of the rows with a panel position, in that order.
template <typename Controls>
std::vector<QWidget *> panel_controls(const Controls &controls, std::span<const ControlRow<Controls>> table)
{
    std::vector<const ControlRow<Controls> *> rows;
    for (const ControlRow<Controls> &row : table) {
        if (row.panel > 0)
            rows.push_back(&row);
    }
    std::ranges::sort(rows, {}, &ControlRow<Controls>::panel);
    std::vector<QWidget *> panel;
    for (const ControlRow<Controls> *row : rows)
        panel.push_back(member_control(controls, row->member));
    return panel;
}

} // namespace brontolex
