// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/control_table.h"

#include "toolkit/caption_label.h"
#include "toolkit/circle_shape.h"
#include "toolkit/design_font.h"
#include "toolkit/image_box.h"
#include "toolkit/line_shape.h"
#include "toolkit/picture_button.h"
#include "toolkit/picture_file.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace brontolex {

namespace {

// A new control of class W, named and placed before anything else is set.
template <typename W> W *make_placed(QWidget *client, QStringView name, QRect place)
{
    // The client is the parent from the start, so it owns each control and deletes it along with
    // itself.
    auto *control = new W(client);
    control->setObjectName(name.toString());
    control->setGeometry(place);
    return control;
}

// Only the roles that the look names are changed, and every other role keeps what the widget
// inherits. A background also turns on auto-fill so that the widget paints its Window colour
// behind itself.
void set_colours(QWidget *widget, const ControlLook &look)
{
    QPalette palette = widget->palette();
    if (look.colour) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, QColor(*look.colour));
    }
    if (look.background) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, QColor(*look.background));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QPushButton *make_push_button(QWidget *client, QStringView name, QRect place, const ControlLook &look)
{
    auto *button = make_placed<QPushButton>(client, name, place);
    button->setText(look.caption.toString());
    button->setFont(design_font(look.points, look.bold));
    // A push button takes Enter only when it may be a default button, which
    // outside a dialog none is unless asked; Enter should press the focused
    // one here as it presses the picture buttons.
    button->setAutoDefault(true);
    return button;
}

QPlainTextEdit *make_text_box(QWidget *client, QStringView name, QRect place, const ControlLook &look)
{
    auto *box = make_placed<QPlainTextEdit>(client, name, place);
    // The text goes in before the font. A new font over many lines only marks
    // them for layout when the box is first shown; over the one empty line of
    // a new box it lays that line out at once, loading a face for a box that
    // starts hidden.
    box->setPlainText(look.caption.toString());
    box->setFont(design_font(look.points, look.bold));
    set_colours(box, look);
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

// Unlike the text box, the font goes in before the text here. The one-pixel document margin keeps
// the single line close to the edges of the place.
QPlainTextEdit *make_text_field(QWidget *client, QStringView name, QRect place, const ControlLook &look)
{
    auto *field = make_placed<QPlainTextEdit>(client, name, place);
    field->setFont(design_font(look.points, look.bold));
    set_colours(field, look);
    field->setFrameShape(QFrame::NoFrame);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->document()->setDocumentMargin(1);
    field->setPlainText(look.caption.toString());
    return field;
}

// The caption is only edit text, not an item, so the list starts with no entries. NoInsert keeps
// Enter from adding what was typed.
QComboBox *make_list(QWidget *client, QStringView name, QRect place, const ControlLook &look)
{
    auto *list = make_placed<QComboBox>(client, name, place);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setFont(design_font(look.points, look.bold));
    set_colours(list, look);
    // The popup view lies in a window of its own, which does not take on the combo box's palette,
    // so it is given the same colours directly.
    list->view()->setPalette(list->palette());
    list->setEditText(look.caption.toString());
    return list;
}

// Word wrap is set from the look, and only with it on does CaptionLabel turn long inner runs of
// spaces into line breaks.
QLabel *make_label(QWidget *client, QStringView name, QRect place, const ControlLook &look)
{
    auto *label = make_placed<CaptionLabel>(client, name, place);
    label->setFont(design_font(look.points, look.bold));
    label->setAlignment((look.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setText(look.caption.toString());
    set_colours(label, look);
    label->setWordWrap(look.word_wrap);
    return label;
}

} // namespace

ControlMaker::ControlMaker(QWidget *client)
    : client_(client)
{ }

// Looks through the pictures read so far, one by one, comparing paths. The stored key is a view,
// so the path text must outlive the maker. A picture is read at the client's device pixel ratio
// when it is first needed, and later controls share that reading.
QPixmap ControlMaker::picture(QStringView path)
{
    for (const auto &[read, picture] : pictures_) {
        if (read == path)
            return picture;
    }
    const QPixmap picture = read_resource_picture(path.toString(), client_->devicePixelRatioF());
    pictures_.emplace_back(path, picture);
    return picture;
}

// Each case of the switch builds its control. Then the settings common to every kind (accessible
// name, disabled state, Tab and cursor handling for text) are applied to whatever was built.
QWidget *ControlMaker::make(QStringView name, ControlKind kind, QRect place, const ControlLook &look)
{
    QWidget *control = nullptr;
    switch (kind) {
    case ControlKind::push_button:
        control = make_push_button(client_, name, place, look);
        break;
    case ControlKind::picture_button: {
        auto *button = make_placed<PictureButton>(client_, name, place);
        button->set_picture(picture(look.picture));
        button->setText(look.caption.toString());
        // Picture buttons are always bold, and look.bold is ignored for them.
        button->setFont(design_font(look.points, true));
        control = button;
        break;
    }
    case ControlKind::text_box:
        control = make_text_box(client_, name, place, look);
        break;
    case ControlKind::text_field:
        control = make_text_field(client_, name, place, look);
        break;
    case ControlKind::list:
        control = make_list(client_, name, place, look);
        break;
    case ControlKind::label:
        control = make_label(client_, name, place, look);
        break;
    case ControlKind::image_box: {
        auto *box = make_placed<ImageBox>(client_, name, place);
        box->set_bordered(look.bordered);
        // With an empty path the box has no picture, so it does not hide the controls beneath it
        // from screen readers.
        if (!look.picture.isEmpty())
            box->set_picture(picture(look.picture));
        box->set_drag_mode(look.draggable);
        control = box;
        break;
    }
    case ControlKind::marker: {
        auto *marker = make_placed<CircleShape>(client_, name, place);
        // A marker with no colour is filled black, and its border is always black.
        marker->set_colours(QColor(look.colour.value_or(qRgb(0, 0, 0))), Qt::black);
        control = marker;
        break;
    }
    case ControlKind::line: {
        // A line runs between two points and takes the place it needs.
        auto *line = new LineShape(client_);
        line->setObjectName(name.toString());
        // The ends of the line are the corners of the place. QRect(10, 20, 31, 1) has its
        // bottom-right corner at (40, 20), since right is left + width - 1, so the line runs level
        // from (10, 20) to (40, 20).
        line->set_line(QLine(place.topLeft(), place.bottomRight()));
        line->set_colour(Qt::black);
        control = line;
        break;
    }
    }
    if (!look.accessible_name.isEmpty())
        control->setAccessibleName(look.accessible_name.toString());
    if (look.disabled)
        control->setEnabled(false);
    // Both text_box and text_field make a QPlainTextEdit, so both get this. The cursor is set on
    // the viewport because that widget shows the text.
    if (auto *text = qobject_cast<QPlainTextEdit *>(control)) {
        // Tab leaves a text box for the next control instead of typing a tab.
        text->setTabChangesFocus(true);
        if (look.arrow_cursor)
            text->viewport()->setCursor(Qt::ArrowCursor);
    }
    return control;
}

// Checked at run time with qobject_cast. A mismatch stops the program and names the control,
// rather than leaving the member null.
template <typename Class> void fill_member(Class *&member, QWidget *control)
{
    member = qobject_cast<Class *>(control);
    if (!member)
        qFatal("The control %s is not made as its member's class", qPrintable(control->objectName()));
}

// Defined here, so a window can turn a member into a QWidget without the full definition of its
// class.
template <typename Class> QWidget *as_widget(Class *control)
{
    return control;
}

// Explicit instantiations, one for each class that ControlMember can hold. A class added there
// needs its own line here too, or make_controls will not link.
#define BRONTOLEX_CONTROL_CLASS(Class) \
    template void fill_member<Class>(Class *&, QWidget *); \
    template QWidget *as_widget<Class>(Class *);
BRONTOLEX_CONTROL_CLASS(QPushButton)
BRONTOLEX_CONTROL_CLASS(PictureButton)
BRONTOLEX_CONTROL_CLASS(QPlainTextEdit)
BRONTOLEX_CONTROL_CLASS(QComboBox)
BRONTOLEX_CONTROL_CLASS(QLabel)
BRONTOLEX_CONTROL_CLASS(ImageBox)
BRONTOLEX_CONTROL_CLASS(CircleShape)
BRONTOLEX_CONTROL_CLASS(LineShape)
#undef BRONTOLEX_CONTROL_CLASS

void apply_stacking(std::span<QWidget *const> controls, std::span<const Layer> layers)
{
    // Raising from the bottom up leaves the first row raised last, on top.
    for (const Layer layer : {Layer::picture, Layer::input}) {
        // Walks the rows from last to first within each layer, and the picture layer is done
        // first. With rows A (input), B (picture) and C (input), the order raised is B, C, A, so A
        // ends on top and B at the bottom.
        for (std::size_t i = controls.size(); i-- > 0;) {
            if (layers[i] == layer)
                controls[i]->raise();
        }
    }
}

// controls and focus run in parallel and are the same length. Rows with a focus position of 0 or
// less stay out of the chain.
void apply_focus_order(std::span<QWidget *const> controls, std::span<const int> focus)
{
    std::vector<std::size_t> chain;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (focus[i] > 0)
            chain.push_back(i);
    }
    // Sorts by focus position. For focus {3, 0, 1, 2} the chain is rows 2, 3, 0, so Tab moves from
    // row 2 to row 3 to row 0. The sort is not stable, so equal positions would fall in no set
    // order; rows_are_distinct rejects them.
    std::ranges::sort(chain, {}, [&](std::size_t i) { return focus[i]; });
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(controls[chain[i - 1]], controls[chain[i]]);
}

} // namespace brontolex
