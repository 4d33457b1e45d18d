// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/control_table.h"

#include <QtGlobal>

namespace brontolex {

namespace {

QWidget *control_named(const QWidget *client, std::u16string_view name)
{
    const QString object_name = QString::fromUtf16(name.data(), qsizetype(name.size()));
    auto *control = client->findChild<QWidget *>(object_name, Qt::FindDirectChildrenOnly);
    if (!control)
        qFatal("The control %s of the control table was never made", qPrintable(object_name));
    return control;
}

} // namespace

std::vector<QWidget *> controls_in_table(const QWidget *client, std::span<const ControlSpec> table)
{
    std::vector<QWidget *> controls;
    for (const ControlSpec &row : table) {
        if (row.layer != Layer::none)
            controls.push_back(control_named(client, row.name));
    }
    return controls;
}

void apply_stacking(const QWidget *client, std::span<const ControlSpec> table)
{
    // Raising from the bottom up leaves the first row raised last, on top.
    for (const Layer layer : {Layer::picture, Layer::input}) {
        for (auto row = table.rbegin(); row != table.rend(); ++row) {
            if (row->layer == layer)
                control_named(client, row->name)->raise();
        }
    }
}

void apply_focus_order(const QWidget *client, std::span<const ControlSpec> table)
{
    std::vector<const ControlSpec *> chain;
    for (const ControlSpec &row : table) {
        if (row.focus > 0)
            chain.push_back(&row);
    }
    std::ranges::sort(chain, {}, &ControlSpec::focus);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(control_named(client, chain[i - 1]->name), control_named(client, chain[i]->name));
}

} // namespace brontolex
