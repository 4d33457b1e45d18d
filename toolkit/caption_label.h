// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace brontolex {

// A label that shows its caption as plain text, never as markup: catalogue
// text such as "<b>" is shown as written. With word wrap on, a run of five
// or more spaces inside the caption ends the line, the way such runs fill
// out a line in the designed font; the caption itself is kept unchanged.
class CaptionLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget *parent = nullptr);

    // The caption as it is laid out: long inner runs of spaces become line
    // breaks, leading spaces stay as an indent.
    static QString wrapped_caption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace brontolex
