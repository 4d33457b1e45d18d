// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/main_window_controller.h"

#include "browser/main_window.h"
#include "catalogue/catalogue.h"
#include "catalogue/number_conversion.h"
#include "toolkit/circle_shape.h"
#include "toolkit/runtime_error.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <array>

using namespace Qt::StringLiterals;

namespace brontolex {

// The captions a record writes.
enum class Caption { name, pronunciation, latin, order, family, period, where, length, description, species_shown };

namespace {

// Each caption's control, and the text around its field.
struct CaptionRow
{
    Caption caption;
    QLabel *MainWindowControls::*label = nullptr;
    QPlainTextEdit *MainWindowControls::*box = nullptr; // where no label shows it
    QStringView before;
    FieldSpec field;
    QStringView after = {};
};

using C = MainWindowControls;

constexpr std::array<CaptionRow, 10> caption_rows{{
    {Caption::name, &C::name_label, nullptr, u"", field::name},
    {Caption::pronunciation, &C::pronunciation_label, nullptr, u" ", field::pronunciation},
    {Caption::latin, &C::latin_label, nullptr, u"Latin for ", field::meaning},
    {Caption::order, &C::order_label, nullptr, u" ", field::order},
    {Caption::family, &C::family_label, nullptr, u" ", field::family},
    // The period code, until look_up_period puts its name in its place.
    {Caption::period, &C::period_label, nullptr, u" ", field::period_code},
    {Caption::where, &C::where_label, nullptr, u" ", field::location},
    {Caption::length, &C::length_label, nullptr, u" Length= ", field::length_ft, u" Feet"},
    {Caption::description, &C::description, nullptr, u"", field::description},
    {Caption::species_shown, nullptr, &C::species_shown, u" ", field::name},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < caption_rows.size(); ++i) {
            if (caption_rows[i].caption != Caption(i))
                return false;
        }
        return true;
    }(),
    "the caption rows follow the order of Caption");

// The record display writes the captions in this order, and looks up the
// period right after writing its code.
constexpr std::array<Caption, 6> display_order_to_period{
    Caption::name, Caption::pronunciation, Caption::latin, Caption::order, Caption::family, Caption::period,
};
constexpr std::array<Caption, 4> display_order_after_period{
    Caption::where,
    Caption::length,
    Caption::description,
    Caption::species_shown,
};

// The list search writes the name and Text7 first, and looks up no period
// until after the search.
constexpr std::array<Caption, 10> search_order{
    Caption::name,   Caption::species_shown, Caption::pronunciation, Caption::latin,  Caption::order,
    Caption::family, Caption::period,        Caption::where,         Caption::length, Caption::description,
};

// What a user reads when a map position is no number.
QString marker_meaning(FieldSpec layout)
{
    if (layout.offset == field::marker1_x.offset || layout.offset == field::marker1_y.offset)
        return QStringLiteral("first");
    return QStringLiteral("second");
}

} // namespace

int MainWindowController::marker(FieldSpec layout) const
{
    const QString text = field(layout);
    const std::optional<int> value = strict_number(text);
    if (!value) {
        report_runtime_error(QStringLiteral("The %1 map position of record %2 in %3 is not a number: \"%4\".")
                                 .arg(marker_meaning(layout))
                                 .arg(variables_.records.record())
                                 .arg(QString::fromUtf16(catalogue_file_name), text));
    }
    return *value;
}

void MainWindowController::look_up_period()
{
    QLabel *time = ui().period_label;
    if (const std::optional<QString> caption = period_caption(time->text()))
        time->setText(*caption);
}

void MainWindowController::left_click()
{
    variables_.records.step_left();
    show_record();
    hide_panels();
}

void MainWindowController::right_click()
{
    variables_.records.step_right();
    show_record();
    hide_panels();
}

void MainWindowController::write_captions(std::span<const Caption> order)
{
    const MainWindowControls &c = ui();
    for (const Caption caption : order) {
        const CaptionRow &row = caption_rows[std::size_t(caption)];
        const QString text = row.before.toString() + field(row.field) + row.after.toString();
        if (row.label)
            (c.*row.label)->setText(text);
        else
            (c.*row.box)->setPlainText(text);
    }
}

// Each marker's place is read across before down, one statement each, so
// that a record with two bad fields always reports the same one.
void MainWindowController::move_markers()
{
    const MainWindowControls &c = ui();
    c.site1_marker->move(marker(field::marker1_x), c.site1_marker->y());
    c.site1_marker->move(c.site1_marker->x(), marker(field::marker1_y));
    c.site2_marker->move(marker(field::marker2_x), c.site2_marker->y());
    c.site2_marker->move(c.site2_marker->x(), marker(field::marker2_y));
}

void MainWindowController::show_record()
{
    write_captions(display_order_to_period);
    look_up_period();
    write_captions(display_order_after_period);
    load_species_media();
    hide_panels();
    move_markers();
    variables_.era_text_on = false;
}

void MainWindowController::species_list_click(int index)
{
    const QString chosen = ui().species_list->itemText(index);
    hide_panels();
    if (variables_.records.find(chosen)) {
        write_captions(search_order);
        move_markers();
    }
    look_up_period();
    load_species_media();
}

void MainWindowController::hide_panels()
{
    for (QWidget *control : ui().panel_controls())
        control->hide();
}

} // namespace brontolex
