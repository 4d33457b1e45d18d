// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace brontolex {

// The style the application would have, with one start-up cost put off. A
// menu bar asks for the arrow of its overflow button as it is made, and Qt
// finds the format of that picture by loading each of its image plugins.
// The arrow shows only when the menus do not fit, so here it is made when it
// is first drawn.
class ProgramStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    // base: the key of the style underneath, as QStyleFactory knows it.
    explicit ProgramStyle(const QString &base);

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Puts a ProgramStyle over the application's style; call before the first
// window is made. A second call changes nothing.
void install_program_style();

} // namespace brontolex
