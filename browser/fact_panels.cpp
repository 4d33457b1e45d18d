// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/dino.h"

#include "browser/dino_window.h"
#include "catalogue/lookup.h"
#include "catalogue/number_conversion.h"
#include "toolkit/image_box.h"
#include "toolkit/line_shape.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// The fact panels beside the fact rows. Each opens over the picture and the
// description, shows its close button over its fact button, and stays open
// until that button or a change of record closes it. A caption or length in
// no table row loads no picture: the box keeps what it showed before.

namespace brontolex {

void Dino::order_click()
{
    const DinoControls &c = ui();
    if (const std::optional<QString> picture = order_picture(c.text_order->text()))
        c.order_pix->set_picture(load_picture(*picture, QStringLiteral("order picture")));
    c.order_pix->show();
    c.close_ord->show();
}

void Dino::family_click()
{
    const DinoControls &c = ui();
    c.fam_pix->show();
    c.close_tree->show();
    if (const std::optional<QString> picture = family_picture(c.text_family->text()))
        c.fam_pix->set_picture(load_picture(*picture, QStringLiteral("family tree picture")));
}

void Dino::size_click()
{
    const DinoControls &c = ui();
    c.sp_pix->show();
    c.close_size->show();
    // The length is read from the record itself, not from the label.
    if (const std::optional<QString> picture = size_picture(lenient_number(field(field::length_ft))))
        c.sp_pix->set_picture(load_picture(*picture, QStringLiteral("size picture")));
}

void Dino::time_click()
{
    const DinoControls &c = ui();
    c.timepix->set_picture(load_picture(latin1(time_line_picture), QStringLiteral("time-line picture")));
    c.timepix->show();
    c.close_time->show();
    if (const std::optional<Era> era = era_of(c.text_time->text())) {
        switch (*era) {
        case Era::triassic: c.time_tri->show(); break;
        case Era::jurassic: c.time_jur->show(); break;
        case Era::cretaceous: c.time_cre->show(); break;
        }
    }
}

void Dino::where_click()
{
    const DinoControls &c = ui();
    c.Line1->show();
    c.Line2->show();
    c.Label1->show();
    c.Label2->show();
    c.Label1->setText(c.text_name->text());
    c.Label2->setText(u"lived in "_s + field(field::location));
    // Both lines start at their design point; each ends inside its marker,
    // three pixels right of and below the marker box's corner. The fields are
    // read across before down, one statement each, so that a record with
    // two bad fields always reports the same one.
    const int end1_x = marker(field::marker1_x) + 3;
    const int end1_y = marker(field::marker1_y) + 3;
    c.Line1->set_end(QPoint(end1_x, end1_y));
    const int end2_x = marker(field::marker2_x) + 3;
    const int end2_y = marker(field::marker2_y) + 3;
    c.Line2->set_end(QPoint(end2_x, end2_y));
}

void Dino::close_order_click()
{
    ui().order_pix->hide();
    ui().close_ord->hide();
}

void Dino::close_tree_click()
{
    ui().fam_pix->hide();
    ui().close_tree->hide();
}

void Dino::close_size_click()
{
    ui().sp_pix->hide();
    ui().close_size->hide();
}

void Dino::close_time_click()
{
    const DinoControls &c = ui();
    for (QWidget *control : {static_cast<QWidget *>(c.timepix), static_cast<QWidget *>(c.close_time),
                             static_cast<QWidget *>(c.text_tri), static_cast<QWidget *>(c.time_tri),
                             static_cast<QWidget *>(c.text_cre), static_cast<QWidget *>(c.time_jur),
                             static_cast<QWidget *>(c.text_jur), static_cast<QWidget *>(c.time_cre)})
        control->hide();
}

// One flag serves all three era buttons, so the era text follows the flag,
// not what is on screen: after the text was hidden another way, the first
// click may change nothing visible.
void Dino::era_click(QWidget *era_text)
{
    vars_.period_flag = vars_.period_flag == 0 ? 1 : 0;
    era_text->setVisible(vars_.period_flag == 1);
}

} // namespace brontolex
