// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the program's start-up is held to: the title screen as the
// program shows it, made of Qt's own widgets and nothing of ours. The same
// window with its menu bar, the same design pictures from the same compiled-in
// resources, the same texts in the same faces and sizes, at the same places;
// the controls the title screen keeps hidden are left out. What the program
// costs above this is what its own code costs.

#include "first_frame.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The green shared by the titles, the credit line, the blank fact labels and the welcome text.
const QColor bright_green{0x00, 0xFF, 0x00};

// The design font as the program sets it up: Comic Sans MS, or Comic Neue in
// its place, on whole pixels with full hinting.
QFont design_font(double point_size, bool bold = false)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    // Times 4/3 is the size in pixels at 96 dots per inch; rounding it and scaling by 0.75 gives
    // points that land on a whole pixel, so 8.26 becomes 11.01 pixels, then 11, then 8.25 points,
    // while 9.75 stays 13 pixels and 9.75 points.
    font.setPointSizeF(qRound(point_size * 4.0 / 3.0) * 0.75);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The text colour goes to every text role; with the default invalid background only the text
// changes and no fill is turned on, so a label stays see-through over the background picture.
void set_colours(QWidget *widget, const QColor &text, const QColor &background = {})
{
    QPalette palette = widget->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    if (background.isValid()) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// Returns the same typed pointer, so a widget can be created, placed and kept in one expression.
template <typename W> W *place(W *widget, const QRect &where)
{
    widget->setGeometry(where);
    return widget;
}

QLabel *label(QWidget *parent, const QRect &where, const QString &text, const QFont &font, Qt::Alignment alignment,
              const QColor &colour, const QColor &background = {})
{
    auto *label = place(new QLabel(text, parent), where);
    // Plain text keeps the captions from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    // Top alignment is always added, whatever horizontal alignment the caller asks for.
    label->setAlignment(alignment | Qt::AlignTop);
    set_colours(label, colour, background);
    return label;
}

// A rock with its caption over it.
void rock(QWidget *parent, const QRect &where, const QPixmap &picture, const QString &caption, double points)
{
    auto *face = place(new QLabel(parent), where);
    face->setPixmap(picture);
    face->setAlignment(Qt::AlignCenter);
    face->setFrameStyle(QFrame::Panel | QFrame::Raised);
    face->setLineWidth(2);
    // The caption is a child of the face covering its whole rect, so the text lies over the
    // picture inside the raised frame.
    auto *text = label(face, face->rect(), caption, design_font(points, true), Qt::AlignHCenter, Qt::black);
    // Overrides the top alignment that label() added, centring the caption vertically as well.
    text->setAlignment(Qt::AlignCenter);
}

QPushButton *arrow(QWidget *parent, const QRect &where, const QPixmap &picture)
{
    auto *button = place(new QPushButton(parent), where);
    button->setIcon(picture);
    // The device-independent size keeps a high-density pixmap from being drawn at its physical
    // pixel size.
    button->setIconSize(picture.deviceIndependentSize().toSize());
    return button;
}

QLabel *marker(QWidget *parent, const QRect &where, const QColor &fill)
{
    QPixmap circle(where.size());
    circle.fill(Qt::transparent);
    QPainter painter(&circle);
    painter.setPen(Qt::black);
    painter.setBrush(fill);
    // Shrinking the rect by one pixel keeps the right and bottom edges of the outline inside the
    // pixmap: a 10 by 10 marker is drawn from 0 to 9.
    painter.drawEllipse(circle.rect().adjusted(0, 0, -1, -1));
    painter.end();
    auto *shape = place(new QLabel(parent), where);
    shape->setPixmap(circle);
    return shape;
}

QPixmap design_picture(const char *name)
{
    // Reads from the compiled-in resources; a name not found there gives a null pixmap and an
    // empty picture.
    return QPixmap(QStringLiteral(":/design/") + QLatin1StringView(name));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Where Comic Sans MS is not installed, Comic Neue and then Comic Sans stand in for it.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans")});
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/design/icon.bmp")));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Brontolex"));

    // The background is a label's pixmap; every control below is a child placed at fixed pixel
    // positions over it.
    auto *client = new QLabel;
    client->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    client->setPixmap(design_picture("background.bmp"));
    set_colours(client, Qt::white, Qt::black);
    window.setCentralWidget(client);

    // The species list under the text box that shows its prompt, as the
    // program stacks them.
    auto *list = place(new QComboBox(client), {420, 162, 171, 24});
    list->setEditable(true);
    list->setFont(design_font(9, true));
    set_colours(list, QColor(0xFF, 0xFF, 0x55), QColor(0x00, 0x80, 0x00));
    list->setEditText(QStringLiteral("Combo1"));

    // Made after the list, this box is drawn over it; at 155 pixels wide against the list's 171,
    // the list's right 16 pixels, where its drop-down button lies, stay visible.
    auto *shown = place(new QPlainTextEdit(client), {420, 164, 155, 21});
    shown->setFont(design_font(9, true));
    set_colours(shown, bright_green, Qt::black);
    shown->setFrameShape(QFrame::NoFrame);
    // With both scroll bars off, the 21-pixel-high box shows only its text.
    shown->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    shown->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    shown->document()->setDocumentMargin(1);
    shown->setPlainText(QStringLiteral(" Click to search ----->\r\n"));

    label(client, {384, 237, 243, 19}, QStringLiteral("by Vantorel"), design_font(9.75, true), Qt::AlignHCenter,
          bright_green);
    label(client, {383, 205, 245, 25}, QStringLiteral("Brontolex"), design_font(14.25), Qt::AlignHCenter, bright_green);

    const QPixmap rock_picture = design_picture("rock.bmp");
    // The rocks run from the bottom up, 29 to 30 pixels apart; their point sizes pass through
    // design_font's rounding, so 8.26 and 8.25 give the same face.
    rock(client, {565, 414, 60, 21}, rock_picture, QStringLiteral("Size"), 9);
    rock(client, {565, 384, 60, 21}, rock_picture, QStringLiteral("Where"), 8.26);
    rock(client, {565, 354, 60, 21}, rock_picture, QStringLiteral("Time"), 9.01);
    rock(client, {565, 325, 60, 21}, rock_picture, QStringLiteral("Family"), 9.01);
    rock(client, {565, 296, 60, 21}, rock_picture, QStringLiteral("Order"), 9.01);
    rock(client, {565, 266, 60, 22}, rock_picture, QStringLiteral("Phonetic"), 8.25);
    QPushButton *left = arrow(client, {374, 153, 44, 42}, design_picture("arrow_left.bmp"));
    arrow(client, {592, 153, 44, 42}, design_picture("arrow_right.bmp"));

    marker(client, {408, 51, 10, 10}, QColor(0x00, 0xFF, 0xFF));
    marker(client, {557, 42, 10, 10}, QColor(0xFF, 0xFF, 0x00));

    auto *title = place(new QLabel(client), {37, 32, 298, 178});
    title->setPixmap(design_picture("title.bmp"));

    const QFont fact_font = design_font(9.75, true);
    // Each blank label fills the 180 pixels left of a rock, ending at x 563 just before the rocks
    // at 565.
    for (const int y : {414, 384, 356, 326, 296})
        label(client, {383, y, 180, 19}, QStringLiteral(" "), fact_font, Qt::AlignLeft, bright_green, Qt::black);
    // The one beside the Phonetic rock is two pixels taller, as that rock is one pixel taller than
    // the others.
    label(client, {383, 266, 180, 21}, QStringLiteral(" "), fact_font, Qt::AlignLeft, bright_green, Qt::black);

    auto *welcome = label(client, {23, 259, 336, 175},
                          QStringLiteral("         Welcome to Brontolex.\n"
                                         "Use the big left and right arrows to search\n"
                                         "back and forth for the Dinosaur you  want\n"
                                         "or click on the arrow between them to find\n"
                                         "a specific Dinosaur. Be sure to explore and\n"
                                         "click on all buttons, for more information. "),
                          design_font(12), Qt::AlignLeft, bright_green);
    // The explicit line breaks still apply; wrapping only breaks lines longer than the 336-pixel
    // width.
    welcome->setWordWrap(true);

    // The actions are connected to nothing: the menu exists only so its cost is counted in the
    // first frame.
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Play Match"));
    QAction *sound = file->addAction(QStringLiteral("Sound"));
    sound->setCheckable(true);
    sound->setChecked(true);
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"));

    // Shown as the program shows its window: placed, then maximised.
    window.setGeometry(QRect(39, 136, 390, 292).adjusted(0, 0, 0, window.menuBar()->sizeHint().height()));
    window.showMaximized();
    // Focus is set after showing, as the program puts it on its left arrow.
    left->setFocus();

    // The first paint is handled by the event loop that exec() starts, so the filter installed
    // here still sees it.
    brontolex::bench::FirstFrame first_frame(argc, argv, &window);
    return QApplication::exec();
}
