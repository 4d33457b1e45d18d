// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/main_window_controller.h"

#include "browser/main_window.h"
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

void MainWindowController::order_click()
{
    const MainWindowControls &c = ui();
    if (const std::optional<QString> picture = order_picture(c.order_label->text()))
        c.order_box->set_picture(load_picture(*picture, QStringLiteral("order picture")));
    c.order_box->show();
    c.close_order->show();
}

void MainWindowController::family_click()
{
    const MainWindowControls &c = ui();
    c.family_tree_box->show();
    c.close_family_tree->show();
    if (const std::optional<QString> picture = family_picture(c.family_label->text()))
        c.family_tree_box->set_picture(load_picture(*picture, QStringLiteral("family tree picture")));
}

void MainWindowController::size_click()
{
    const MainWindowControls &c = ui();
    c.size_box->show();
    c.close_size->show();
    // The length is read from the record itself, not from the label.
    if (const std::optional<QString> picture = size_picture(lenient_number(field(field::length_ft))))
        c.size_box->set_picture(load_picture(*picture, QStringLiteral("size picture")));
}

void MainWindowController::time_click()
{
    const MainWindowControls &c = ui();
    c.time_line_box->set_picture(load_picture(latin1(time_line_picture), QStringLiteral("time-line picture")));
    c.time_line_box->show();
    c.close_time_line->show();
    if (const std::optional<Era> era = era_of(c.period_label->text())) {
        switch (*era) {
        case Era::triassic:
            c.triassic_button->show();
            break;
        case Era::jurassic:
            c.jurassic_button->show();
            break;
        case Era::cretaceous:
            c.cretaceous_button->show();
            break;
        }
    }
}

void MainWindowController::where_click()
{
    const MainWindowControls &c = ui();
    c.site1_line->show();
    c.site2_line->show();
    c.map_name_label->show();
    c.map_place_label->show();
    c.map_name_label->setText(c.name_label->text());
    c.map_place_label->setText(u"lived in "_s + field(field::location));
    // Both lines start at their design point; each ends inside its marker,
    // three pixels right of and below the marker box's corner. The fields are
    // read across before down, one statement each, so that a record with
    // two bad fields always reports the same one.
    const int end1_x = marker(field::marker1_x) + 3;
    const int end1_y = marker(field::marker1_y) + 3;
    c.site1_line->set_end(QPoint(end1_x, end1_y));
    const int end2_x = marker(field::marker2_x) + 3;
    const int end2_y = marker(field::marker2_y) + 3;
    c.site2_line->set_end(QPoint(end2_x, end2_y));
}

void MainWindowController::close_order_click()
{
    ui().order_box->hide();
    ui().close_order->hide();
}

void MainWindowController::close_tree_click()
{
    ui().family_tree_box->hide();
    ui().close_family_tree->hide();
}

void MainWindowController::close_size_click()
{
    ui().size_box->hide();
    ui().close_size->hide();
}

void MainWindowController::close_time_click()
{
    const MainWindowControls &c = ui();
    for (QWidget *control : {static_cast<QWidget *>(c.time_line_box), static_cast<QWidget *>(c.close_time_line),
                             static_cast<QWidget *>(c.triassic_text), static_cast<QWidget *>(c.triassic_button),
                             static_cast<QWidget *>(c.jurassic_text), static_cast<QWidget *>(c.jurassic_button),
                             static_cast<QWidget *>(c.cretaceous_text), static_cast<QWidget *>(c.cretaceous_button)})
        control->hide();
}

// One flag serves all three era buttons, so the era text follows the flag,
// not what is on screen: after the text was hidden another way, the first
// click may change nothing visible.
void MainWindowController::era_click(QWidget *era_text)
{
    variables_.era_text_on = !variables_.era_text_on;
    era_text->setVisible(variables_.era_text_on);
}

} // namespace brontolex
