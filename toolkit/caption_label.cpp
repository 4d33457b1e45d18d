// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/caption_label.h"

#include <QPainter>
#include <QStyle>

namespace brontolex {

namespace {

// Five or more spaces with text on both sides end the line when wrapped; a shorter run stays as
// written.
constexpr qsizetype line_ending_run = 5;

} // namespace

CaptionLabel::CaptionLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

// Copies non-space characters one by one and treats each run of spaces as a whole. For example,
// "ab" followed by five spaces and "cd" gives "ab\ncd", while three leading spaces before "x" stay
// as they are because i is 0.
QString CaptionLabel::wrapped_caption(const QString &caption)
{
    QString lines;
    lines.reserve(caption.size());
    qsizetype i = 0;
    while (i < caption.size()) {
        if (caption[i] != u' ') {
            lines += caption[i++];
            continue;
        }
        qsizetype end = i;
        while (end < caption.size() && caption[end] == u' ')
            ++end;
        // A run at the start or the end of the caption is never inner, so indents and trailing
        // spaces survive whatever their length.
        const bool inner = i > 0 && end < caption.size();
        if (inner && end - i >= line_ending_run)
            lines += u'\n';
        else
            lines += QStringView(caption).mid(i, end - i);
        i = end;
    }
    return lines;
}

void CaptionLabel::paintEvent(QPaintEvent *event)
{
    // Without word wrap the caption is drawn unchanged, so long runs of spaces stay spaces.
    if (!wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextWordWrap, palette(), isEnabled(),
                          wrapped_caption(text()), foregroundRole());
}

} // namespace brontolex

#include "moc_caption_label.cpp"
