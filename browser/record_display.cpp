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

int Dino::marker(FieldSpec layout) const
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

void Dino::look_up_period()
{
    QLabel *time = ui().text_time;
    if (const std::optional<QString> caption = period_caption(time->text()))
        time->setText(*caption);
}

void Dino::left_click()
{
    vars_.records.step_left();
    show_record();
    hide_panels();
}

void Dino::right_click()
{
    vars_.records.step_right();
    show_record();
    hide_panels();
}

void Dino::show_record()
{
    const DinoControls &c = ui();
    c.text_name->setText(field(field::name));
    c.text_phon->setText(u" "_s + field(field::pronunciation));
    c.text_latin->setText(u"Latin for "_s + field(field::meaning));
    c.text_order->setText(u" "_s + field(field::order));
    c.text_family->setText(u" "_s + field(field::family));
    c.text_time->setText(u" "_s + field(field::period_code));
    look_up_period();
    c.text_where->setText(u" "_s + field(field::location));
    c.text_length->setText(u" Length= "_s + field(field::length_ft) + u" Feet"_s);
    c.dino_text->setText(field(field::description));
    c.Text7->setPlainText(u" "_s + field(field::name));
    load_species_media();
    hide_panels();
    c.Shape1->move(marker(field::marker1_x), c.Shape1->y());
    c.Shape1->move(c.Shape1->x(), marker(field::marker1_y));
    c.Shape2->move(marker(field::marker2_x), c.Shape2->y());
    c.Shape2->move(c.Shape2->x(), marker(field::marker2_y));
    vars_.period_flag = 0;
}

// The search writes the same captions as show_record, in an order of its own:
// the name and Text7 first, and no period lookup until after the search.
void Dino::write_record_captions_in_search_order(const QString &name)
{
    const DinoControls &c = ui();
    c.text_name->setText(name);
    c.Text7->setPlainText(u" "_s + name);
    c.text_phon->setText(u" "_s + field(field::pronunciation));
    c.text_latin->setText(u"Latin for "_s + field(field::meaning));
    c.text_order->setText(u" "_s + field(field::order));
    c.text_family->setText(u" "_s + field(field::family));
    c.text_time->setText(u" "_s + field(field::period_code));
    c.text_where->setText(u" "_s + field(field::location));
    c.text_length->setText(u" Length= "_s + field(field::length_ft) + u" Feet"_s);
    c.dino_text->setText(field(field::description));
    c.Shape1->move(marker(field::marker1_x), c.Shape1->y());
    c.Shape1->move(c.Shape1->x(), marker(field::marker1_y));
    c.Shape2->move(marker(field::marker2_x), c.Shape2->y());
    c.Shape2->move(c.Shape2->x(), marker(field::marker2_y));
}

void Dino::species_list_click(int index)
{
    const QString chosen = ui().Combo1->itemText(index);
    hide_panels();
    if (vars_.records.find(chosen))
        write_record_captions_in_search_order(field(field::name));
    look_up_period();
    load_species_media();
}

void Dino::hide_panels()
{
    for (QWidget *control : ui().panel_controls())
        control->hide();
}

} // namespace brontolex
