// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/dino_window.h"

#include "browser/era_texts.h"
#include "toolkit/caption_label.h"
#include "toolkit/circle_shape.h"
#include "toolkit/control_table.h"
#include "toolkit/design_font.h"
#include "toolkit/image_box.h"
#include "toolkit/line_shape.h"
#include "toolkit/picture_button.h"
#include "toolkit/picture_file.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace brontolex {

namespace {

// The client area: black, with the background picture at its own size in the
// top-left corner. A larger window shows black to the right and below.
// One of the window's design pictures, sharp on the widget's screen.
QPixmap design_picture(const QWidget *widget, const QString &name)
{
    return read_resource_picture(u":/design/"_s + name, widget->devicePixelRatioF());
}

class DinoClient : public QWidget
{
public:
    explicit DinoClient(QWidget *parent)
        : QWidget(parent)
        , background_(design_picture(this, u"background.bmp"_s))
    {
        setObjectName(QStringLiteral("client_area"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.drawPixmap(0, 0, background_);
    }

private:
    QPixmap background_;
};

QString era_text(auto const &lines)
{
    QString text;
    for (std::string_view line : lines)
        text += QLatin1StringView(line.data(), qsizetype(line.size())) + u"\r\n"_s;
    return text;
}

void set_colours(QWidget *widget, const QColor &text, const QColor &background)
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

// The control table of the main window, in stacking order from the top
// down, with the Tab order. The timer is no widget and is not listed.
constexpr std::array<ControlSpec, 40> dino_control_table{{
    {u"time_cre", Layer::input, {298, 261, 80, 21}, 20},
    {u"time_jur", Layer::input, {167, 261, 80, 21}, 19},
    {u"time_tri", Layer::input, {32, 261, 80, 21}, 18},
    {u"text_cre", Layer::input, {8, 284, 396, 129}, 17},
    {u"text_jur", Layer::input, {8, 284, 396, 129}, 16},
    {u"text_tri", Layer::input, {8, 284, 396, 129}, 15},
    {u"close_time", Layer::input, {566, 355, 60, 21}, 14},
    {u"close_size", Layer::input, {566, 414, 60, 21}, 13},
    {u"close_ord", Layer::input, {566, 296, 60, 21}, 11},
    {u"close_tree", Layer::input, {566, 325, 60, 21}, 10},
    {u"Text7", Layer::input, {420, 164, 155, 21}, 9},
    {u"Combo1", Layer::input, {420, 162, 171, 24}, 12},
    {u"timepix", Layer::picture, {6, 223, 401, 215}},
    {u"sp_pix", Layer::picture, {78, 35, 37, 46}},
    {u"text_latin", Layer::picture, {384, 237, 243, 19}},
    {u"text_name", Layer::picture, {383, 205, 245, 25}},
    {u"order_pix", Layer::picture, {3, 160, 369, 264}},
    {u"fam_pix", Layer::picture, {3, 11, 593, 131}},
    {u"rock_len", Layer::input, {565, 414, 60, 21}, 8},
    {u"rock_where", Layer::input, {565, 384, 60, 21}, 7},
    {u"rock_time", Layer::input, {565, 354, 60, 21}, 6},
    {u"rock_family", Layer::input, {565, 325, 60, 21}, 5},
    {u"rock_order", Layer::input, {565, 296, 60, 21}, 4},
    {u"rock_phon", Layer::input, {565, 266, 60, 22}, 3},
    {u"left", Layer::input, {374, 153, 44, 42}, 1},
    {u"right", Layer::input, {592, 153, 44, 42}, 2},
    {u"Shape2", Layer::picture, {408, 51, 10, 10}},
    {u"Shape1", Layer::picture, {557, 42, 10, 10}},
    {u"Label1", Layer::picture, {422, 0, 153, 21}},
    {u"Label2", Layer::picture, {384, 134, 237, 19}},
    {u"dinopix", Layer::picture, {37, 32, 298, 178}},
    {u"Line1", Layer::picture, {QPoint(500, 10), QPoint(501, 11)}},
    {u"Line2", Layer::picture, {QPoint(500, 10), QPoint(501, 11)}},
    {u"text_length", Layer::picture, {383, 414, 180, 19}},
    {u"text_where", Layer::picture, {383, 384, 180, 19}},
    {u"text_time", Layer::picture, {383, 356, 180, 19}},
    {u"text_family", Layer::picture, {383, 326, 180, 19}},
    {u"text_order", Layer::picture, {383, 296, 180, 19}},
    {u"text_phon", Layer::picture, {383, 266, 180, 21}},
    {u"dino_text", Layer::picture, {23, 259, 336, 175}},
}};

consteval const ControlSpec &design_row(std::u16string_view name)
{
    return control_spec(dino_control_table, name);
}

template <typename W>
W *make(QWidget *parent, const ControlSpec &row)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromUtf16(row.name.data(), qsizetype(row.name.size())));
    widget->setGeometry(row.place);
    return widget;
}

QLabel *make_label(QWidget *parent, const ControlSpec &row, const QString &caption,
                   const QFont &font, Qt::Alignment alignment, const QColor &text,
                   const QColor &background = {})
{
    auto *label = make<CaptionLabel>(parent, row);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setText(caption);
    set_colours(label, text, background);
    return label;
}

QPushButton *make_push_button(QWidget *parent, const ControlSpec &row, const QString &caption, bool bold)
{
    auto *button = make<QPushButton>(parent, row);
    button->setText(caption);
    button->setFont(design_font(9, bold));
    // A push button takes Enter only when it may be a default button, which
    // outside a dialog none is unless asked; Enter should press the focused
    // one here as it presses the picture buttons.
    button->setAutoDefault(true);
    return button;
}

QPlainTextEdit *make_era_box(QWidget *parent, const ControlSpec &row, const QString &text)
{
    auto *box = make<QPlainTextEdit>(parent, row);
    // The text goes in before the font. A new font over many lines only marks
    // them for layout when the box is first shown; over the one empty line of
    // a new box it lays that line out at once, loading a face for a box that
    // starts hidden.
    box->setPlainText(text);
    box->setFont(design_font(9.75));
    set_colours(box, Qt::black, Qt::white);
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

PictureButton *make_picture_button(QWidget *parent, const ControlSpec &row, const QPixmap &picture, const QString &caption = {},
                                   double caption_points = 9)
{
    auto *button = make<PictureButton>(parent, row);
    button->set_picture(picture);
    button->setText(caption);
    button->setFont(design_font(caption_points, true));
    return button;
}

ImageBox *make_image_box(QWidget *parent, const ControlSpec &row, bool bordered)
{
    auto *box = make<ImageBox>(parent, row);
    box->set_bordered(bordered);
    return box;
}

CircleShape *make_marker(QWidget *parent, const ControlSpec &row, const QColor &fill)
{
    auto *marker = make<CircleShape>(parent, row);
    marker->set_colours(fill, Qt::black);
    return marker;
}

LineShape *make_line(QWidget *parent, const ControlSpec &row)
{
    auto *line = new LineShape(parent);
    line->setObjectName(QString::fromUtf16(row.name.data(), qsizetype(row.name.size())));
    line->set_line(QLine(row.place.topLeft(), row.place.bottomRight()));
    line->set_colour(Qt::black);
    return line;
}

constexpr QColor bright_green{0x00, 0xFF, 0x00};
constexpr QColor yellow{0xFF, 0xFF, 0x00};
constexpr QColor maroon{0x80, 0x00, 0x00};

} // namespace

QString welcome_text()
{
    const QString spaces = QStringLiteral(" ");
    return spaces.repeated(9) + u"Welcome to Brontolex."_s + spaces.repeated(83)
           + u"Use the big left and right arrows to search"_s + spaces.repeated(5)
           + u"back and forth for the Dinosaur you"_s + spaces.repeated(2) + u"want"_s
           + spaces.repeated(6) + u"or click on the arrow between them to find"_s
           + spaces.repeated(5) + u"a specific Dinosaur. Be sure to explore and"_s
           + spaces.repeated(5) + u"click on all buttons, for more information."_s + spaces;
}

std::array<QWidget *, 18> DinoControls::panel_controls() const
{
    return {Line1,    Line2,      Label1,     Label2, close_size, close_ord,
            close_tree, close_time, sp_pix,   fam_pix, order_pix, timepix,
            text_tri, time_tri,   text_cre,   time_jur, text_jur, time_cre};
}

DinoWindow::DinoWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("dino"));
    setWindowTitle(QStringLiteral("Brontolex"));
    setWindowIcon(read_resource_icon(QStringLiteral(":/design/icon.bmp")));
    // A sizable border, but no maximise button: the program maximises the
    // window itself.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto *client = new DinoClient(this);
    setCentralWidget(client);
    create_controls(client);
    create_menu();
    apply_stacking_order();
    apply_focus_order();
}

void DinoWindow::create_controls(QWidget *client)
{
    DinoControls &c = ui_;
    const QPixmap rock = design_picture(this, u"rock.bmp"_s);

    c.time_cre = make_push_button(client, design_row(u"time_cre"), QStringLiteral("Cretaceous"), true);
    c.time_jur = make_push_button(client, design_row(u"time_jur"), QStringLiteral("Jurassic"), true);
    c.time_tri = make_push_button(client, design_row(u"time_tri"), QStringLiteral("Triassic"), true);
    // The Jurassic text lives in the box named text_cre and the Cretaceous
    // text in text_jur; each era button shows its own era's text.
    c.text_cre = make_era_box(client, design_row(u"text_cre"), era_text(jurassic_text));
    c.text_jur = make_era_box(client, design_row(u"text_jur"), era_text(cretaceous_text));
    c.text_tri = make_era_box(client, design_row(u"text_tri"), era_text(triassic_text));
    c.text_tri->viewport()->setCursor(Qt::ArrowCursor);
    c.close_time = make_push_button(client, design_row(u"close_time"), QStringLiteral("Close"), false);
    c.close_size = make_push_button(client, design_row(u"close_size"), QStringLiteral("Close"), false);
    c.close_ord = make_push_button(client, design_row(u"close_ord"), QStringLiteral("Close"), false);

    c.Timer1 = new QTimer(this);
    c.Timer1->setObjectName(QStringLiteral("Timer1"));
    c.Timer1->setInterval(15000);
    c.Timer1->start();

    c.close_tree = make_push_button(client, design_row(u"close_tree"), QStringLiteral("Close"), false);

    c.Text7 = make<QPlainTextEdit>(client, design_row(u"Text7"));
    c.Text7->setFont(design_font(9, true));
    set_colours(c.Text7, bright_green, Qt::black);
    c.Text7->setFrameShape(QFrame::NoFrame);
    c.Text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.Text7->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.Text7->document()->setDocumentMargin(1);
    c.Text7->viewport()->setCursor(Qt::ArrowCursor);
    c.Text7->setPlainText(QStringLiteral(" Click to search ----->\r\n"));

    c.Combo1 = make<QComboBox>(client, design_row(u"Combo1"));
    c.Combo1->setEditable(true);
    c.Combo1->setInsertPolicy(QComboBox::NoInsert);
    c.Combo1->setFont(design_font(9, true));
    set_colours(c.Combo1, QColor(0xFF, 0xFF, 0x55), QColor(0x00, 0x80, 0x00));
    c.Combo1->view()->setPalette(c.Combo1->palette());
    c.Combo1->setEditText(QStringLiteral("Combo1"));
    c.Combo1->setAccessibleName(QStringLiteral("Species list"));

    c.timepix = make_image_box(client, design_row(u"timepix"), true);
    c.sp_pix = make_image_box(client, design_row(u"sp_pix"), true);
    c.text_latin = make_label(client, design_row(u"text_latin"), QStringLiteral("by Vantorel"),
                              design_font(9.75, true), Qt::AlignHCenter, bright_green);
    c.text_name = make_label(client, design_row(u"text_name"), QStringLiteral("Brontolex"),
                             design_font(14.25), Qt::AlignHCenter, bright_green);
    c.order_pix = make_image_box(client, design_row(u"order_pix"), false);
    c.fam_pix = make_image_box(client, design_row(u"fam_pix"), false);
    c.fam_pix->setEnabled(false);
    c.timepix->setAccessibleName(QStringLiteral("Time-line picture"));
    c.sp_pix->setAccessibleName(QStringLiteral("Size picture"));
    c.order_pix->setAccessibleName(QStringLiteral("Order picture"));
    c.fam_pix->setAccessibleName(QStringLiteral("Family tree"));

    c.rock_len = make_picture_button(client, design_row(u"rock_len"), rock, QStringLiteral("Size"), 9);
    c.rock_where = make_picture_button(client, design_row(u"rock_where"), rock, QStringLiteral("Where"), 8.26);
    c.rock_time = make_picture_button(client, design_row(u"rock_time"), rock, QStringLiteral("Time"), 9.01);
    c.rock_family = make_picture_button(client, design_row(u"rock_family"), rock, QStringLiteral("Family"), 9.01);
    c.rock_order = make_picture_button(client, design_row(u"rock_order"), rock, QStringLiteral("Order"), 9.01);
    c.rock_phon = make_picture_button(client, design_row(u"rock_phon"), rock, QStringLiteral("Phonetic"), 8.25);
    c.left = make_picture_button(client, design_row(u"left"), design_picture(this, u"arrow_left.bmp"_s));
    c.left->setAccessibleName(QStringLiteral("Previous species"));
    c.right = make_picture_button(client, design_row(u"right"), design_picture(this, u"arrow_right.bmp"_s));
    c.right->setAccessibleName(QStringLiteral("Next species"));

    c.Shape2 = make_marker(client, design_row(u"Shape2"), QColor(0x00, 0xFF, 0xFF));
    c.Shape2->setAccessibleName(QStringLiteral("Second fossil site"));
    c.Shape1 = make_marker(client, design_row(u"Shape1"), yellow);
    c.Shape1->setAccessibleName(QStringLiteral("First fossil site"));
    c.Label1 = make_label(client, design_row(u"Label1"), QStringLiteral("Brontolex"),
                          design_font(9, true), Qt::AlignHCenter, yellow, maroon);
    c.Label2 = make_label(client, design_row(u"Label2"), QStringLiteral("lived in"),
                          design_font(9, true), Qt::AlignHCenter, yellow, maroon);

    c.dinopix = make_image_box(client, design_row(u"dinopix"), false);
    c.dinopix->set_picture(design_picture(this, u"title.bmp"_s));
    c.dinopix->set_drag_mode(true);
    // The title picture until the first record is shown, then each species'
    // own name.
    c.dinopix->setAccessibleName(QStringLiteral("Brontolex"));

    c.Line1 = make_line(client, design_row(u"Line1"));
    c.Line2 = make_line(client, design_row(u"Line2"));
    c.Line1->setAccessibleName(QStringLiteral("Line to the first fossil site"));
    c.Line2->setAccessibleName(QStringLiteral("Line to the second fossil site"));
    c.Text7->setAccessibleName(QStringLiteral("Species shown"));

    const QFont fact_font = design_font(9.75, true);
    const QString blank = QStringLiteral(" ");
    c.text_length = make_label(client, design_row(u"text_length"), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.text_where = make_label(client, design_row(u"text_where"), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.text_time = make_label(client, design_row(u"text_time"), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.text_family = make_label(client, design_row(u"text_family"), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.text_order = make_label(client, design_row(u"text_order"), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.text_phon = make_label(client, design_row(u"text_phon"), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.dino_text = make_label(client, design_row(u"dino_text"), welcome_text(), design_font(12),
                             Qt::AlignLeft, bright_green);
    c.dino_text->setWordWrap(true);

    for (QWidget *hidden : c.panel_controls())
        hidden->hide();
}

void DinoWindow::create_menu()
{
    DinoControls &c = ui_;
    c.Filemenu = menuBar()->addMenu(QStringLiteral("File"));
    c.Filemenu->setObjectName(QStringLiteral("Filemenu"));
    c.playmatch = c.Filemenu->addAction(QStringLiteral("Play Match"));
    c.playmatch->setObjectName(QStringLiteral("playmatch"));
    c.soundtoggle = c.Filemenu->addAction(QStringLiteral("Sound"));
    c.soundtoggle->setObjectName(QStringLiteral("soundtoggle"));
    c.soundtoggle->setCheckable(true);
    c.soundtoggle->setChecked(true);
    c.sep = c.Filemenu->addSeparator();
    c.sep->setObjectName(QStringLiteral("sep"));
    c.exit = c.Filemenu->addAction(QStringLiteral("Exit"));
    c.exit->setObjectName(QStringLiteral("exit"));
}

void DinoWindow::apply_stacking_order()
{
    apply_stacking(centralWidget(), dino_control_table);
}

void DinoWindow::apply_focus_order()
{
    brontolex::apply_focus_order(centralWidget(), dino_control_table);
    // Tab leaves a text box for the next control instead of typing a tab.
    const DinoControls &c = ui_;
    for (QPlainTextEdit *box : {c.Text7, c.text_tri, c.text_jur, c.text_cre})
        box->setTabChangesFocus(true);
}

void DinoWindow::show_maximised()
{
    setGeometry(restored_client_area.adjusted(0, 0, 0, menuBar()->sizeHint().height()));
    showMaximized();
}

} // namespace brontolex

#include "moc_dino_window.cpp"
