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
    // The name is appended to the resource prefix exactly as given, extension included, so
    // "rock.bmp" is read from ":/design/rock.bmp". The widget's device pixel ratio is read at the
    // moment of the call, which for most callers here is during construction, before the window is
    // shown.
    return read_resource_picture(u":/design/"_s + name, widget->devicePixelRatioF());
}

class ClientArea : public QWidget
{
public:
    explicit ClientArea(QWidget *parent)
        : QWidget(parent)
        , background_(design_picture(this, u"background.bmp"_s))
    {
        setObjectName(QStringLiteral("client_area"));
        // The opaque-paint promise lets Qt skip erasing the area before each paint. That holds
        // only because paintEvent fills the whole rect() before drawing; without that fill, stale
        // pixels would show beyond the picture.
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
    // Loaded once in the constructor and drawn unscaled on every paint, so its pixel size fixes
    // how much of the area the picture covers.
    QPixmap background_;
};

// An abbreviated template: any range whose elements convert to std::string_view will do. Each line
// is read as Latin-1, one byte to one character, and followed by CR LF. For example, {"ab", "c"}
// gives "ab\r\nc\r\n", so the result always ends in a line break unless the range is empty, which
// gives an empty string.
QString era_text(auto const &lines)
{
    QString text;
    for (std::string_view line : lines)
        text += QLatin1StringView(line.data(), qsizetype(line.size())) + u"\r\n"_s;
    return text;
}

// The text colour goes to three roles so that labels, text boxes and buttons all pick it up. A
// default, invalid background leaves the background roles and auto-fill untouched, so such a
// widget stays transparent over its parent.
void set_colours(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette palette = widget->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    if (background.isValid()) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, background);
        // Without auto-fill a label or text box would not paint its Window role, and the new
        // background colour would never appear.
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

// Being consteval, every call is evaluated during compilation, so each name resolves to a row of
// the constexpr table at no run-time cost.
consteval const ControlSpec &design_row(std::u16string_view name)
{
    return control_spec(dino_control_table, name);
}

template <typename W>
W *make(QWidget *parent, const ControlSpec &row)
{
    // Ownership passes to the parent through Qt's object tree; nothing here deletes the widget.
    auto *widget = new W(parent);
    // The name is a UTF-16 view, not necessarily null-terminated, so its length is passed
    // explicitly.
    widget->setObjectName(QString::fromUtf16(row.name.data(), qsizetype(row.name.size())));
    // The place is in the parent's coordinates, which for every caller here is the client area.
    widget->setGeometry(row.place);
    return widget;
}

QLabel *make_label(QWidget *parent, const ControlSpec &row, const QString &caption,
                   const QFont &font, Qt::Alignment alignment, const QColor &text,
                   const QColor &background = {})
{
    // A CaptionLabel is made but handed back as a plain QLabel, so callers use only QLabel's
    // interface.
    auto *label = make<CaptionLabel>(parent, row);
    label->setFont(font);
    // AlignTop is always added, so a caption shorter than its box sits at the top, whatever
    // horizontal alignment the caller asks for.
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
    // Black on white; the explicit background also turns on auto-fill through set_colours.
    set_colours(box, Qt::black, Qt::white);
    box->setReadOnly(true);
    // Keeping the vertical bar always on keeps the text width fixed whether or not the text
    // overflows, so the lines do not re-wrap when scrolling becomes needed.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

PictureButton *make_picture_button(QWidget *parent, const ControlSpec &row, const QPixmap &picture, const QString &caption = {},
                                   double caption_points = 9)
{
    // With no caption this is a picture-only button, as for the two arrows; the caption font is
    // always bold.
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
    // The fill colour is chosen per marker; the outline is always black.
    marker->set_colours(fill, Qt::black);
    return marker;
}

// It does not use make<> because the row's place is not a box but two points. Its top-left and
// bottom-right corners become the line's ends, so Line1 runs from (500, 10) to (501, 11) until its
// end is moved.
LineShape *make_line(QWidget *parent, const ControlSpec &row)
{
    auto *line = new LineShape(parent);
    line->setObjectName(QString::fromUtf16(row.name.data(), qsizetype(row.name.size())));
    line->set_line(QLine(row.place.topLeft(), row.place.bottomRight()));
    line->set_colour(Qt::black);
    return line;
}

// Kept as constexpr values because several controls share each colour.
constexpr QColor bright_green{0x00, 0xFF, 0x00};
constexpr QColor yellow{0xFF, 0xFF, 0x00};
constexpr QColor maroon{0x80, 0x00, 0x00};

} // namespace

// The runs of spaces are part of the caption itself. With word wrap on in the description label
// they affect where the lines break, so changing a count or the font can move the breaks.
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

// The array size must equal the count of the list: six lines and map items, six panel boxes and
// close buttons, six era texts and buttons, 18 in all. The fact buttons, fact labels and markers
// are not in it, so they stay visible.
std::array<QWidget *, 18> MainWindowControls::panel_controls() const
{
    return {site1_line,      site2_line,        map_name_label, map_place_label, close_size,    close_order,
            close_family_tree, close_time_line, size_box,       family_tree_box, order_box,     time_line_box,
            triassic_text,   triassic_button,   jurassic_text,  jurassic_button, cretaceous_text, cretaceous_button};
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // The object names used here and below are the design names that the control table lists.
    setObjectName(QStringLiteral("dino"));
    setWindowTitle(QStringLiteral("Brontolex"));
    setWindowIcon(read_resource_icon(QStringLiteral(":/design/icon.bmp")));
    // A sizable border, but no maximise button: the program maximises the
    // window itself.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    // The client area must be the central widget before the controls are made. The stacking and
    // focus steps look them up through centralWidget(), so they run only after create_controls has
    // made every listed control.
    auto *client = new ClientArea(this);
    setCentralWidget(client);
    create_controls(client);
    create_menu();
    apply_stacking_order();
    apply_focus_order();
}

void MainWindow::create_controls(QWidget *client)
{
    MainWindowControls &c = ui_;
    // The rock picture is loaded once, and the same pixmap is shared by the six fact buttons.
    const QPixmap rock = design_picture(this, u"rock.bmp"_s);

    c.cretaceous_button = make_push_button(client, design_row(u"time_cre"), QStringLiteral("Cretaceous"), true);
    c.jurassic_button = make_push_button(client, design_row(u"time_jur"), QStringLiteral("Jurassic"), true);
    c.triassic_button = make_push_button(client, design_row(u"time_tri"), QStringLiteral("Triassic"), true);
    // The Jurassic text lives in the box named text_cre and the Cretaceous
    // text in text_jur; each era button shows its own era's text.
    c.jurassic_text = make_era_box(client, design_row(u"text_cre"), era_text(jurassic_lines));
    c.cretaceous_text = make_era_box(client, design_row(u"text_jur"), era_text(cretaceous_lines));
    c.triassic_text = make_era_box(client, design_row(u"text_tri"), era_text(triassic_lines));
    c.triassic_text->viewport()->setCursor(Qt::ArrowCursor);
    c.close_time_line = make_push_button(client, design_row(u"close_time"), QStringLiteral("Close"), false);
    c.close_size = make_push_button(client, design_row(u"close_size"), QStringLiteral("Close"), false);
    c.close_order = make_push_button(client, design_row(u"close_ord"), QStringLiteral("Close"), false);

    // The timer belongs to the window, not to the client area, since it has no place on screen. It
    // runs from construction onward and times out every 15000 ms, that is every 15 s.
    c.ambient_timer = new QTimer(this);
    c.ambient_timer->setObjectName(QStringLiteral("Timer1"));
    c.ambient_timer->setInterval(15000);
    c.ambient_timer->start();

    c.close_family_tree = make_push_button(client, design_row(u"close_tree"), QStringLiteral("Close"), false);

    // A plain text box dressed as a label: it has no frame, no scroll bars, a one-pixel margin and
    // an arrow cursor instead of the text cursor.
    c.species_shown = make<QPlainTextEdit>(client, design_row(u"Text7"));
    c.species_shown->setFont(design_font(9, true));
    set_colours(c.species_shown, bright_green, Qt::black);
    c.species_shown->setFrameShape(QFrame::NoFrame);
    c.species_shown->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.species_shown->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.species_shown->document()->setDocumentMargin(1);
    c.species_shown->viewport()->setCursor(Qt::ArrowCursor);
    c.species_shown->setPlainText(QStringLiteral(" Click to search ----->\r\n"));

    c.species_list = make<QComboBox>(client, design_row(u"Combo1"));
    // Editable with NoInsert: typed text can be matched or shown, but pressing Enter never adds it
    // to the list. "Combo1" shows as the edit text until it is replaced.
    c.species_list->setEditable(true);
    c.species_list->setInsertPolicy(QComboBox::NoInsert);
    c.species_list->setFont(design_font(9, true));
    set_colours(c.species_list, QColor(0xFF, 0xFF, 0x55), QColor(0x00, 0x80, 0x00));
    // The drop-down view has its own palette, so it is given the combo's yellow-on-green one;
    // otherwise the opened list would use the style's default colours.
    c.species_list->view()->setPalette(c.species_list->palette());
    c.species_list->setEditText(QStringLiteral("Combo1"));
    c.species_list->setAccessibleName(QStringLiteral("Species list"));

    c.time_line_box = make_image_box(client, design_row(u"timepix"), true);
    c.size_box = make_image_box(client, design_row(u"sp_pix"), true);
    // With no background given these labels stay transparent, so the background picture drawn by
    // the client area shows behind them.
    c.latin_label = make_label(client, design_row(u"text_latin"), QStringLiteral("by Vantorel"),
                              design_font(9.75, true), Qt::AlignHCenter, bright_green);
    c.name_label = make_label(client, design_row(u"text_name"), QStringLiteral("Brontolex"),
                             design_font(14.25), Qt::AlignHCenter, bright_green);
    c.order_box = make_image_box(client, design_row(u"order_pix"), false);
    c.family_tree_box = make_image_box(client, design_row(u"fam_pix"), false);
    c.family_tree_box->setEnabled(false);
    c.time_line_box->setAccessibleName(QStringLiteral("Time-line picture"));
    c.size_box->setAccessibleName(QStringLiteral("Size picture"));
    c.order_box->setAccessibleName(QStringLiteral("Order picture"));
    c.family_tree_box->setAccessibleName(QStringLiteral("Family tree"));

    c.size_button = make_picture_button(client, design_row(u"rock_len"), rock, QStringLiteral("Size"), 9);
    c.where_button = make_picture_button(client, design_row(u"rock_where"), rock, QStringLiteral("Where"), 8.26);
    c.time_button = make_picture_button(client, design_row(u"rock_time"), rock, QStringLiteral("Time"), 9.01);
    c.family_button = make_picture_button(client, design_row(u"rock_family"), rock, QStringLiteral("Family"), 9.01);
    c.order_button = make_picture_button(client, design_row(u"rock_order"), rock, QStringLiteral("Order"), 9.01);
    c.phonetic_button = make_picture_button(client, design_row(u"rock_phon"), rock, QStringLiteral("Phonetic"), 8.25);
    c.previous_button = make_picture_button(client, design_row(u"left"), design_picture(this, u"arrow_left.bmp"_s));
    c.previous_button->setAccessibleName(QStringLiteral("Previous species"));
    c.next_button = make_picture_button(client, design_row(u"right"), design_picture(this, u"arrow_right.bmp"_s));
    c.next_button->setAccessibleName(QStringLiteral("Next species"));

    c.site2_marker = make_marker(client, design_row(u"Shape2"), QColor(0x00, 0xFF, 0xFF));
    c.site2_marker->setAccessibleName(QStringLiteral("Second fossil site"));
    c.site1_marker = make_marker(client, design_row(u"Shape1"), yellow);
    c.site1_marker->setAccessibleName(QStringLiteral("First fossil site"));
    c.map_name_label = make_label(client, design_row(u"Label1"), QStringLiteral("Brontolex"),
                          design_font(9, true), Qt::AlignHCenter, yellow, maroon);
    c.map_place_label = make_label(client, design_row(u"Label2"), QStringLiteral("lived in"),
                          design_font(9, true), Qt::AlignHCenter, yellow, maroon);

    c.species_picture = make_image_box(client, design_row(u"dinopix"), false);
    // The title picture fills the species box until a record replaces it.
    c.species_picture->set_picture(design_picture(this, u"title.bmp"_s));
    c.species_picture->set_drag_mode(true);
    // The title picture until the first record is shown, then each species'
    // own name.
    c.species_picture->setAccessibleName(QStringLiteral("Brontolex"));

    c.site1_line = make_line(client, design_row(u"Line1"));
    c.site2_line = make_line(client, design_row(u"Line2"));
    c.site1_line->setAccessibleName(QStringLiteral("Line to the first fossil site"));
    c.site2_line->setAccessibleName(QStringLiteral("Line to the second fossil site"));
    c.species_shown->setAccessibleName(QStringLiteral("Species shown"));

    const QFont fact_font = design_font(9.75, true);
    const QString blank = QStringLiteral(" ");
    // The fact labels get a black background, unlike the name labels, so each fact row stays black
    // even where the background picture lies behind it.
    c.length_label = make_label(client, design_row(u"text_length"), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.where_label = make_label(client, design_row(u"text_where"), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.period_label = make_label(client, design_row(u"text_time"), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.family_label = make_label(client, design_row(u"text_family"), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.order_label = make_label(client, design_row(u"text_order"), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    c.pronunciation_label = make_label(client, design_row(u"text_phon"), blank, fact_font, Qt::AlignLeft, bright_green, Qt::black);
    // The description has no background of its own; at 12 points with word wrap, its text flows
    // over the background picture within the dino_text box.
    c.description = make_label(client, design_row(u"dino_text"), welcome_text(), design_font(12),
                             Qt::AlignLeft, bright_green);
    c.description->setWordWrap(true);

    // Every panel control starts hidden, so the title screen shows only the browsing controls and
    // the fact rows.
    for (QWidget *hidden : c.panel_controls())
        hidden->hide();
}

void MainWindow::create_menu()
{
    MainWindowControls &c = ui_;
    // The menu bar is created on first use by menuBar(). show_maximised relies on it to measure
    // the extra height.
    c.file_menu = menuBar()->addMenu(QStringLiteral("File"));
    c.file_menu->setObjectName(QStringLiteral("Filemenu"));
    c.play_match_item = c.file_menu->addAction(QStringLiteral("Play Match"));
    c.play_match_item->setObjectName(QStringLiteral("playmatch"));
    c.sound_item = c.file_menu->addAction(QStringLiteral("Sound"));
    c.sound_item->setObjectName(QStringLiteral("soundtoggle"));
    // The Sound item is checkable and starts checked, so sound is on at start-up.
    c.sound_item->setCheckable(true);
    c.sound_item->setChecked(true);
    // The separator is itself an action and keeps its handle and name like the items.
    c.menu_separator = c.file_menu->addSeparator();
    c.menu_separator->setObjectName(QStringLiteral("sep"));
    c.exit_item = c.file_menu->addAction(QStringLiteral("Exit"));
    c.exit_item->setObjectName(QStringLiteral("exit"));
}

void MainWindow::apply_stacking_order()
{
    // The table is listed from the top of the stack down, so its first row, time_cre, ends up
    // above all others.
    apply_stacking(centralWidget(), dino_control_table);
}

void MainWindow::apply_focus_order()
{
    // Only input rows carry a Tab number, so the picture rows take no part. Tab starts at left
    // (1), then right (2), then rock_phon (3), and so on up to time_cre (20).
    brontolex::apply_focus_order(centralWidget(), dino_control_table);
    // Tab leaves a text box for the next control instead of typing a tab.
    const MainWindowControls &c = ui_;
    for (QPlainTextEdit *box : {c.species_shown, c.triassic_text, c.cretaceous_text, c.jurassic_text})
        box->setTabChangesFocus(true);
}

void MainWindow::show_maximised()
{
    // setGeometry places the area inside the frame, so the restored rectangle is made taller by
    // the menu bar's height. This leaves 390 × 292 for the client area below the menu; with a
    // 22-pixel menu bar the window becomes 390 × 314 at (39, 136). It is maximised straight after,
    // and restoring it returns to that geometry.
    setGeometry(restored_client_area.adjusted(0, 0, 0, menuBar()->sizeHint().height()));
    showMaximized();
}

} // namespace brontolex

#include "moc_dino_window.cpp"
