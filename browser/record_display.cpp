#include "browser/dino.h"

#include "browser/dino_window.h"
#include "browser/lookup.h"
#include "browser/period_table.h"
#include "catalogue/catalogue.h"
#include "catalogue/number_conversion.h"
#include "toolkit/circle_shape.h"
#include "toolkit/runtime_error.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace brontolex {

QString Dino::field(FieldSpec layout) const
{
    return read_field(catalogue_text_, rec_start_, layout);
}

int Dino::marker(FieldSpec layout) const
{
    const QString text = field(layout);
    const std::optional<int> value = strict_number(text);
    if (!value) {
        const int record = (rec_start_ - 1) / record_length + 1;
        report_runtime_error(QStringLiteral("The map position %1 of record %2 in %3 holds no number: \"%4\".")
                                 .arg(latin1(layout.name))
                                 .arg(record)
                                 .arg(QString::fromUtf16(catalogue_file_name), text));
    }
    return *value;
}

void Dino::look_up_period()
{
    QLabel *time = ui().text_time;
    if (const PeriodRow *row = find_row(period_table, &PeriodRow::code_caption, time->text()))
        time->setText(latin1(row->period_caption));
}

void Dino::left_click()
{
    rec_start_ -= record_length;
    if (rec_start_ < 1)
        rec_start_ = 1;
    show_record();
    hide_panels();
}

void Dino::right_click()
{
    rec_start_ += record_length;
    if (rec_start_ > catalogue_end)
        rec_start_ = 1;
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
    period_flag_ = 0;
}

void Dino::species_list_click(int index)
{
    const DinoControls &c = ui();
    const QString chosen = c.Combo1->itemText(index);
    hide_panels();
    // The first 7 characters are the key: of two names that share them, the
    // one earlier in the catalogue is found.
    for (rec_start_ = 1; rec_start_ <= catalogue_end; rec_start_ += record_length) {
        const QString name = field(field::name);
        if (QStringView(chosen).left(7) != QStringView(name).left(7))
            continue;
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
        break;
    }
    look_up_period();
    load_species_media();
}

void Dino::hide_panels()
{
    for (QWidget *control : ui().panel_controls())
        control->hide();
}

} // namespace brontolex
