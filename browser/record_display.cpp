// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/dino.h"

#include "browser/dino_window.h"
#include "catalogue/catalogue.h"
#include "catalogue/number_conversion.h"
#include "toolkit/circle_shape.h"
#include "toolkit/runtime_error.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace brontolex {

namespace {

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
                                 .arg(vars_.records.record())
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
    vars_.records.step_left();
    show_record();
    hide_panels();
}

void MainWindowController::right_click()
{
    vars_.records.step_right();
    show_record();
    hide_panels();
}

void MainWindowController::show_record()
{
    const MainWindowControls &c = ui();
    c.name_label->setText(field(field::name));
    c.pronunciation_label->setText(u" "_s + field(field::pronunciation));
    c.latin_label->setText(u"Latin for "_s + field(field::meaning));
    c.order_label->setText(u" "_s + field(field::order));
    c.family_label->setText(u" "_s + field(field::family));
    c.period_label->setText(u" "_s + field(field::period_code));
    look_up_period();
    c.where_label->setText(u" "_s + field(field::location));
    c.length_label->setText(u" Length= "_s + field(field::length_ft) + u" Feet"_s);
    c.description->setText(field(field::description));
    c.species_shown->setPlainText(u" "_s + field(field::name));
    load_species_media();
    hide_panels();
    c.site1_marker->move(marker(field::marker1_x), c.site1_marker->y());
    c.site1_marker->move(c.site1_marker->x(), marker(field::marker1_y));
    c.site2_marker->move(marker(field::marker2_x), c.site2_marker->y());
    c.site2_marker->move(c.site2_marker->x(), marker(field::marker2_y));
    vars_.era_text_on = false;
}

// The search writes the same captions as show_record, in an order of its own:
// the name and Text7 first, and no period lookup until after the search.
void MainWindowController::write_record_captions_in_search_order(const QString &name)
{
    const MainWindowControls &c = ui();
    c.name_label->setText(name);
    c.species_shown->setPlainText(u" "_s + name);
    c.pronunciation_label->setText(u" "_s + field(field::pronunciation));
    c.latin_label->setText(u"Latin for "_s + field(field::meaning));
    c.order_label->setText(u" "_s + field(field::order));
    c.family_label->setText(u" "_s + field(field::family));
    c.period_label->setText(u" "_s + field(field::period_code));
    c.where_label->setText(u" "_s + field(field::location));
    c.length_label->setText(u" Length= "_s + field(field::length_ft) + u" Feet"_s);
    c.description->setText(field(field::description));
    c.site1_marker->move(marker(field::marker1_x), c.site1_marker->y());
    c.site1_marker->move(c.site1_marker->x(), marker(field::marker1_y));
    c.site2_marker->move(marker(field::marker2_x), c.site2_marker->y());
    c.site2_marker->move(c.site2_marker->x(), marker(field::marker2_y));
}

void MainWindowController::species_list_click(int index)
{
    const QString chosen = ui().species_list->itemText(index);
    hide_panels();
    if (vars_.records.find(chosen))
        write_record_captions_in_search_order(field(field::name));
    look_up_period();
    load_species_media();
}

void MainWindowController::hide_panels()
{
    for (QWidget *control : ui().panel_controls())
        control->hide();
}

} // namespace brontolex
