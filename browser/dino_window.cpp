#include "browser/dino_window.h"

#include "browser/era_texts.h"
#include "toolkit/caption_label.h"
#include "toolkit/circle_shape.h"
#include "toolkit/design_font.h"
#include "toolkit/image_box.h"
#include "toolkit/line_shape.h"
#include "toolkit/picture_button.h"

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
class DinoClient : public QWidget
{
public:
    explicit DinoClient(QWidget *parent)
        : QWidget(parent)
        , background_(QStringLiteral(":/design/background.bmp"))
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

template <typename W>
W *make(QWidget *parent, const char16_t *name, QRect geometry)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromUtf16(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel *make_label(QWidget *parent, const char16_t *name, QRect geometry, const QString &caption,
                   const QFont &font, Qt::Alignment alignment, const QColor &text,
                   const QColor &background = {})
{
    auto *label = make<CaptionLabel>(parent, name, geometry);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setText(caption);
    set_colours(label, text, background);
    return label;
}

QPushButton *make_push_button(QWidget *parent, const char16_t *name, QRect geometry,
                              const QString &caption, bool bold)
{
    auto *button = make<QPushButton>(parent, name, geometry);
    button->setText(caption);
    button->setFont(design_font(9, bold));
    return button;
}

QPlainTextEdit *make_era_box(QWidget *parent, const char16_t *name, const QString &text)
{
    auto *box = make<QPlainTextEdit>(parent, name, QRect(8, 284, 396, 129));
    box->setFont(design_font(9.75));
    set_colours(box, Qt::black, Qt::white);
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setPlainText(text);
    return box;
}

PictureButton *make_picture_button(QWidget *parent, const char16_t *name, QRect geometry,
                                   const QPixmap &picture, const QString &caption = {},
                                   double caption_points = 9)
{
    auto *button = make<PictureButton>(parent, name, geometry);
    button->set_picture(picture);
    button->setText(caption);
    button->setFont(design_font(caption_points, true));
    return button;
}

ImageBox *make_image_box(QWidget *parent, const char16_t *name, QRect geometry, bool bordered)
{
    auto *box = make<ImageBox>(parent, name, geometry);
    box->set_bordered(bordered);
    return box;
}

CircleShape *make_marker(QWidget *parent, const char16_t *name, QPoint place, const QColor &fill)
{
    auto *marker = make<CircleShape>(parent, name, QRect(place, QSize(10, 10)));
    marker->set_colours(fill, Qt::black);
    return marker;
}

LineShape *make_line(QWidget *parent, const char16_t *name)
{
    auto *line = new LineShape(parent);
    line->setObjectName(QString::fromUtf16(name));
    line->set_line(QLine(500, 10, 501, 11));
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
    setWindowIcon(QIcon(QStringLiteral(":/design/icon.bmp")));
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
    const QPixmap rock(QStringLiteral(":/design/rock.bmp"));

    c.time_cre = make_push_button(client, u"time_cre", QRect(298, 261, 80, 21), QStringLiteral("Cretaceous"), true);
    c.time_jur = make_push_button(client, u"time_jur", QRect(167, 261, 80, 21), QStringLiteral("Jurassic"), true);
    c.time_tri = make_push_button(client, u"time_tri", QRect(32, 261, 80, 21), QStringLiteral("Triassic"), true);
    // The Jurassic text lives in the box named text_cre and the Cretaceous
    // text in text_jur; each era button shows its own era's text.
    c.text_cre = make_era_box(client, u"text_cre", era_text(jurassic_text));
    c.text_jur = make_era_box(client, u"text_jur", era_text(cretaceous_text));
    c.text_tri = make_era_box(client, u"text_tri", era_text(triassic_text));
    c.text_tri->viewport()->setCursor(Qt::ArrowCursor);
    c.close_time = make_push_button(client, u"close_time", QRect(566, 355, 60, 21), QStringLiteral("Close"), false);
    c.close_size = make_push_button(client, u"close_size", QRect(566, 414, 60, 21), QStringLiteral("Close"), false);
    c.close_ord = make_push_button(client, u"close_ord", QRect(566, 296, 60, 21), QStringLiteral("Close"), false);

    c.Timer1 = new QTimer(this);
    c.Timer1->setObjectName(QStringLiteral("Timer1"));
    c.Timer1->setInterval(15000);
    c.Timer1->start();

    c.close_tree = make_push_button(client, u"close_tree", QRect(566, 325, 60, 21), QStringLiteral("Close"), false);

    c.Text7 = make<QPlainTextEdit>(client, u"Text7", QRect(420, 164, 155, 21));
    c.Text7->setFont(design_font(9, true));
    set_colours(c.Text7, bright_green, Qt::black);
    c.Text7->setFrameShape(QFrame::NoFrame);
    c.Text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.Text7->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.Text7->document()->setDocumentMargin(1);
    c.Text7->viewport()->setCursor(Qt::ArrowCursor);
    c.Text7->setPlainText(QStringLiteral(" Click to search ----->\r\n"));

    c.Combo1 = make<QComboBox>(client, u"Combo1", QRect(420, 162, 171, 24));
    c.Combo1->setEditable(true);
    c.Combo1->setInsertPolicy(QComboBox::NoInsert);
    c.Combo1->setFont(design_font(9, true));
    set_colours(c.Combo1, QColor(0xFF, 0xFF, 0x55), QColor(0x00, 0x80, 0x00));
    c.Combo1->view()->setPalette(c.Combo1->palette());
    c.Combo1->setEditText(QStringLiteral("Combo1"));
    c.Combo1->setAccessibleName(QStringLiteral("Species list"));

    c.timepix = make_image_box(client, u"timepix", QRect(6, 223, 401, 215), true);
    c.sp_pix = make_image_box(client, u"sp_pix", QRect(78, 35, 37, 46), true);
    c.text_latin = make_label(client, u"text_latin", QRect(384, 237, 243, 19), QStringLiteral("by Vantorel"),
                              design_font(9.75, true), Qt::AlignHCenter, bright_green);
    c.text_name = make_label(client, u"text_name", QRect(383, 205, 245, 25), QStringLiteral("Brontolex"),
                             design_font(14.25), Qt::AlignHCenter, bright_green);
    c.order_pix = make_image_box(client, u"order_pix", QRect(3, 160, 369, 264), false);
    c.fam_pix = make_image_box(client, u"fam_pix", QRect(3, 11, 593, 131), false);
    c.fam_pix->setEnabled(false);
    c.timepix->setAccessibleName(QStringLiteral("Time-line picture"));
    c.sp_pix->setAccessibleName(QStringLiteral("Size picture"));
    c.order_pix->setAccessibleName(QStringLiteral("Order picture"));
    c.fam_pix->setAccessibleName(QStringLiteral("Family tree"));

    c.rock_len = make_picture_button(client, u"rock_len", QRect(565, 414, 60, 21), rock, QStringLiteral("Size"), 9);
    c.rock_where = make_picture_button(client, u"rock_where", QRect(565, 384, 60, 21), rock, QStringLiteral("Where"), 8.26);
    c.rock_time = make_picture_button(client, u"rock_time", QRect(565, 354, 60, 21), rock, QStringLiteral("Time"), 9.01);
    c.rock_family = make_picture_button(client, u"rock_family", QRect(565, 325, 60, 21), rock, QStringLiteral("Family"), 9.01);
    c.rock_order = make_picture_button(client, u"rock_order", QRect(565, 296, 60, 21), rock, QStringLiteral("Order"), 9.01);
    c.rock_phon = make_picture_button(client, u"rock_phon", QRect(565, 266, 60, 22), rock, QStringLiteral("Phonetic"), 8.25);
    c.left = make_picture_button(client, u"left", QRect(374, 153, 44, 42), QPixmap(QStringLiteral(":/design/arrow_left.bmp")));
    c.left->setAccessibleName(QStringLiteral("Previous species"));
    c.right = make_picture_button(client, u"right", QRect(592, 153, 44, 42), QPixmap(QStringLiteral(":/design/arrow_right.bmp")));
    c.right->setAccessibleName(QStringLiteral("Next species"));

    c.Shape2 = make_marker(client, u"Shape2", QPoint(408, 51), QColor(0x00, 0xFF, 0xFF));
    c.Shape2->setAccessibleName(QStringLiteral("Second fossil site"));
    c.Shape1 = make_marker(client, u"Shape1", QPoint(557, 42), yellow);
    c.Shape1->setAccessibleName(QStringLiteral("First fossil site"));
    c.Label1 = make_label(client, u"Label1", QRect(422, 0, 153, 21), QStringLiteral("Brontolex"),
                          design_font(9, true), Qt::AlignHCenter, yellow, maroon);
    c.Label2 = make_label(client, u"Label2", QRect(384, 134, 237, 19), QStringLiteral("lived in"),
                          design_font(9, true), Qt::AlignHCenter, yellow, maroon);

    c.dinopix = make_image_box(client, u"dinopix", QRect(37, 32, 298, 178), false);
    c.dinopix->set_picture(QPixmap(QStringLiteral(":/design/title.bmp")));
    c.dinopix->set_drag_mode(true);
    c.dinopix->setAccessibleName(QStringLiteral("Species picture"));

    c.Line1 = make_line(client, u"Line1");
    c.Line2 = make_line(client, u"Line2");
    c.Line1->setAccessibleName(QStringLiteral("Line to the first fossil site"));
    c.Line2->setAccessibleName(QStringLiteral("Line to the second fossil site"));
    c.Text7->setAccessibleName(QStringLiteral("Species shown"));

    const QFont fact_font = design_font(9.75, true);
    const QString blank = QStringLiteral(" ");
    c.text_length = make_label(client, u"text_length", QRect(383, 414, 180, 19), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.text_where = make_label(client, u"text_where", QRect(383, 384, 180, 19), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.text_time = make_label(client, u"text_time", QRect(383, 356, 180, 19), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.text_family = make_label(client, u"text_family", QRect(383, 326, 180, 19), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.text_order = make_label(client, u"text_order", QRect(383, 296, 180, 19), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.text_phon = make_label(client, u"text_phon", QRect(383, 266, 180, 21), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.dino_text = make_label(client, u"dino_text", QRect(23, 259, 336, 175), welcome_text(), design_font(12),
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
    const DinoControls &c = ui_;
    // The control table from the top down. Buttons, text boxes and the combo
    // box lie above the labels, pictures, shapes and lines; within each group
    // a control earlier in the table lies above a later one.
    const std::array<QWidget *, 40> table{
        c.time_cre,  c.time_jur,   c.time_tri,   c.text_cre,    c.text_jur,   c.text_tri,
        c.close_time, c.close_size, c.close_ord, c.close_tree,  c.Text7,      c.Combo1,
        c.timepix,   c.sp_pix,     c.text_latin, c.text_name,   c.order_pix,  c.fam_pix,
        c.rock_len,  c.rock_where, c.rock_time,  c.rock_family, c.rock_order, c.rock_phon,
        c.left,      c.right,      c.Shape2,     c.Shape1,      c.Label1,     c.Label2,
        c.dinopix,   c.Line1,      c.Line2,      c.text_length, c.text_where, c.text_time,
        c.text_family, c.text_order, c.text_phon, c.dino_text,
    };
    const auto takes_input = [](QWidget *w) {
        return qobject_cast<QAbstractButton *>(w) || qobject_cast<QPlainTextEdit *>(w)
               || qobject_cast<QComboBox *>(w);
    };
    for (const bool inputs : {false, true}) {
        for (auto it = table.rbegin(); it != table.rend(); ++it) {
            if (takes_input(*it) == inputs)
                (*it)->raise();
        }
    }
}

void DinoWindow::apply_focus_order()
{
    const DinoControls &c = ui_;
    const std::array<QWidget *, 20> order{
        c.left,      c.right,      c.rock_phon,  c.rock_order, c.rock_family, c.rock_time, c.rock_where,
        c.rock_len,  c.Text7,      c.close_tree, c.close_ord,  c.Combo1,      c.close_size, c.close_time,
        c.text_tri,  c.text_jur,   c.text_cre,   c.time_tri,   c.time_jur,    c.time_cre,
    };
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Tab leaves a text box for the next control instead of typing a tab.
    for (QPlainTextEdit *box : {c.Text7, c.text_tri, c.text_jur, c.text_cre})
        box->setTabChangesFocus(true);
}

void DinoWindow::show_maximised()
{
    setGeometry(restored_client_area.adjusted(0, 0, 0, menuBar()->sizeHint().height()));
    showMaximized();
}

} // namespace brontolex
