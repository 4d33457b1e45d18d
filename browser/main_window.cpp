// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/main_window.h"

#include "browser/era_texts.h"
#include "toolkit/caption_label.h"
#include "toolkit/circle_shape.h"
#include "toolkit/control_table.h"
#include "toolkit/design_font.h"
#include "toolkit/image_box.h"
#include "toolkit/line_shape.h"
#include "toolkit/picture_button.h"
#include "toolkit/picture_file.h"

#include <QComboBox>
#include <QLabel>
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
class ClientArea : public QWidget
{
public:
    // The background picture is read once, here, at the widget's device pixel ratio at
    // construction time.
    explicit ClientArea(QWidget *parent)
        : QWidget(parent)
        , background_(read_resource_picture(u":/design/background.bmp"_s, devicePixelRatioF()))
    {
        setObjectName(QStringLiteral("client_area"));
        // paintEvent covers the whole rect with black before drawing, so Qt can skip erasing the
        // background. Dropping the fill while this attribute stays would leave stale pixels below
        // and to the right of the picture.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The black fill comes first so that whatever the picture does not cover stays black when
        // the window is larger than the picture.
        painter.fillRect(rect(), Qt::black);
        painter.drawPixmap(0, 0, background_);
    }

private:
    QPixmap background_;
};

// The caption of dino_text on the title screen: pieces of text and the runs
// of spaces after them. A run of five or more ends a line as the caption is
// laid out, as such runs filled out a line in the designed font.
struct WelcomePiece
{
    // Copied verbatim into the caption; an empty text is allowed, as the first piece shows.
    std::u16string_view text;
    // The number of spaces appended after text. For example, the first piece, "" with 9, makes the
    // caption open with nine spaces.
    std::size_t spaces_after;
};

// The pieces are joined in this order, each text followed by its run of spaces, into one
// compile-time caption.
constexpr std::array<WelcomePiece, 8> welcome_pieces{{
    {u"", 9},
    {u"Welcome to Brontolex.", 83},
    {u"Use the big left and right arrows to search", 5},
    {u"back and forth for the Dinosaur you", 2},
    {u"want", 6},
    {u"or click on the arrow between them to find", 5},
    {u"a specific Dinosaur. Be sure to explore and", 5},
    {u"click on all buttons, for more information.", 1},
}};

// The sum of every text's length and its spaces, computed at compile time. The first two pieces
// give 0 + 9 and 21 + 83, which is 113 characters.
constexpr std::size_t welcome_length = [] {
    std::size_t length = 0;
    for (const WelcomePiece &piece : welcome_pieces)
        length += piece.text.size() + piece.spaces_after;
    return length;
}();

// Walks the same pieces in the same order as welcome_length, so at ends exactly at the array's
// size. Any change to the fill must keep both lambdas in step.
constexpr std::array<char16_t, welcome_length> welcome_characters = [] {
    std::array<char16_t, welcome_length> text{};
    std::size_t at = 0;
    for (const WelcomePiece &piece : welcome_pieces) {
        for (const char16_t character : piece.text)
            text[at++] = character;
        for (std::size_t i = 0; i < piece.spaces_after; ++i)
            text[at++] = u' ';
    }
    return text;
}();

// A view over a static array with no terminating zero. Its size is the whole array, and it stays
// valid for the whole run.
constexpr QStringView welcome_caption{welcome_characters.data(), qsizetype(welcome_characters.size())};

// The plain RGB colours that the looks below hand to their controls.
constexpr QRgb black = qRgb(0x00, 0x00, 0x00);
constexpr QRgb white = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb bright_green = qRgb(0x00, 0xFF, 0x00);
constexpr QRgb yellow = qRgb(0xFF, 0xFF, 0x00);
constexpr QRgb cyan = qRgb(0x00, 0xFF, 0xFF);
constexpr QRgb maroon = qRgb(0x80, 0x00, 0x00);

// The resource path of the picture behind every fact button.
constexpr QStringView rock = u":/design/rock.bmp";

// An era button has a 9-point bold caption and no picture.
constexpr ControlLook era_button(QStringView caption)
{
    return {.caption = caption, .points = 9, .bold = true};
}

// Every Close button shares this 9-point, non-bold look.
constexpr ControlLook close_button{.caption = u"Close", .points = 9};

// Black 9.75-point text on white. arrow_cursor defaults to false, and in the table only the
// Triassic box passes true.
constexpr ControlLook era_box(QStringView text, bool arrow_cursor = false)
{
    return {.caption = text, .points = 9.75, .colour = black, .background = white, .arrow_cursor = arrow_cursor};
}

// The point size differs per row, for example 8.26 for Where and 8.25 for Phonetic, so it is a
// parameter rather than fixed.
constexpr ControlLook fact_button(QStringView caption, double points)
{
    return {.caption = caption, .points = points, .picture = rock};
}

// The fact labels start with a one-space caption in bold bright green on black.
constexpr ControlLook fact_label{
    .caption = u" ", .points = 9.75, .bold = true, .colour = bright_green, .background = black};

// The map labels are centred, bold, and yellow on maroon.
constexpr ControlLook map_label(QStringView caption)
{
    return {.caption = caption, .points = 9, .bold = true, .centred = true, .colour = yellow, .background = maroon};
}

using C = MainWindowControls;
using K = ControlKind;

// The controls of the main window in stacking order from the top down: design
// name, kind, place, layer, Tab order, the order a change of record hides
// the panels, member, look. The timer and the menu are no controls of the
// client area and are not listed.
// clang-format off
constexpr auto control_rows = std::to_array<ControlRow<C>>({
    {u"time_cre", K::push_button, {298, 261, 80, 21}, Layer::input, 20, 18, &C::cretaceous_button, era_button(u"Cretaceous")},
    {u"time_jur", K::push_button, {167, 261, 80, 21}, Layer::input, 19, 16, &C::jurassic_button, era_button(u"Jurassic")},
    {u"time_tri", K::push_button, {32, 261, 80, 21}, Layer::input, 18, 14, &C::triassic_button, era_button(u"Triassic")},
    // The Jurassic text lives in the box named text_cre and the Cretaceous
    // text in text_jur; each era button shows its own era's text.
    {u"text_cre", K::text_box, {8, 284, 396, 129}, Layer::input, 17, 15, &C::jurassic_text, era_box(jurassic_era_text)},
    {u"text_jur", K::text_box, {8, 284, 396, 129}, Layer::input, 16, 17, &C::cretaceous_text, era_box(cretaceous_era_text)},
    {u"text_tri", K::text_box, {8, 284, 396, 129}, Layer::input, 15, 13, &C::triassic_text, era_box(triassic_era_text, true)},
    {u"close_time", K::push_button, {566, 355, 60, 21}, Layer::input, 14, 8, &C::close_time_line, close_button},
    {u"close_size", K::push_button, {566, 414, 60, 21}, Layer::input, 13, 5, &C::close_size, close_button},
    {u"close_ord", K::push_button, {566, 296, 60, 21}, Layer::input, 11, 6, &C::close_order, close_button},
    {u"close_tree", K::push_button, {566, 325, 60, 21}, Layer::input, 10, 7, &C::close_family_tree, close_button},
    {u"Text7", K::text_field, {420, 164, 155, 21}, Layer::input, 9, 0, &C::species_shown,
     {.caption = u" Click to search ----->\r\n", .points = 9, .bold = true, .colour = bright_green, .background = black,
      .accessible_name = u"Species shown", .arrow_cursor = true}},
    {u"Combo1", K::list, {420, 162, 171, 24}, Layer::input, 12, 0, &C::species_list,
     {.caption = u"Combo1", .points = 9, .bold = true, .colour = qRgb(0xFF, 0xFF, 0x55), .background = qRgb(0x00, 0x80, 0x00),
      .accessible_name = u"Species list"}},
    {u"timepix", K::image_box, {6, 223, 401, 215}, Layer::picture, 0, 12, &C::time_line_box,
     {.accessible_name = u"Time-line picture", .bordered = true}},
    {u"sp_pix", K::image_box, {78, 35, 37, 46}, Layer::picture, 0, 9, &C::size_box, {.accessible_name = u"Size picture", .bordered = true}},
    {u"text_latin", K::label, {384, 237, 243, 19}, Layer::picture, 0, 0, &C::latin_label,
     {.caption = u"by Vantorel", .points = 9.75, .bold = true, .centred = true, .colour = bright_green}},
    {u"text_name", K::label, {383, 205, 245, 25}, Layer::picture, 0, 0, &C::name_label,
     {.caption = u"Brontolex", .points = 14.25, .centred = true, .colour = bright_green}},
    {u"order_pix", K::image_box, {3, 160, 369, 264}, Layer::picture, 0, 11, &C::order_box, {.accessible_name = u"Order picture"}},
    {u"fam_pix", K::image_box, {3, 11, 593, 131}, Layer::picture, 0, 10, &C::family_tree_box,
     {.accessible_name = u"Family tree", .disabled = true}},
    {u"rock_len", K::picture_button, {565, 414, 60, 21}, Layer::input, 8, 0, &C::size_button, fact_button(u"Size", 9)},
    {u"rock_where", K::picture_button, {565, 384, 60, 21}, Layer::input, 7, 0, &C::where_button, fact_button(u"Where", 8.26)},
    {u"rock_time", K::picture_button, {565, 354, 60, 21}, Layer::input, 6, 0, &C::time_button, fact_button(u"Time", 9.01)},
    {u"rock_family", K::picture_button, {565, 325, 60, 21}, Layer::input, 5, 0, &C::family_button, fact_button(u"Family", 9.01)},
    {u"rock_order", K::picture_button, {565, 296, 60, 21}, Layer::input, 4, 0, &C::order_button, fact_button(u"Order", 9.01)},
    {u"rock_phon", K::picture_button, {565, 266, 60, 22}, Layer::input, 3, 0, &C::phonetic_button, fact_button(u"Phonetic", 8.25)},
    {u"left", K::picture_button, {374, 153, 44, 42}, Layer::input, 1, 0, &C::previous_button,
     {.points = 9, .picture = u":/design/arrow_left.bmp", .accessible_name = u"Previous species"}},
    {u"right", K::picture_button, {592, 153, 44, 42}, Layer::input, 2, 0, &C::next_button,
     {.points = 9, .picture = u":/design/arrow_right.bmp", .accessible_name = u"Next species"}},
    {u"Shape2", K::marker, {408, 51, 10, 10}, Layer::picture, 0, 0, &C::site2_marker,
     {.colour = cyan, .accessible_name = u"Second fossil site"}},
    {u"Shape1", K::marker, {557, 42, 10, 10}, Layer::picture, 0, 0, &C::site1_marker,
     {.colour = yellow, .accessible_name = u"First fossil site"}},
    {u"Label1", K::label, {422, 0, 153, 21}, Layer::picture, 0, 3, &C::map_name_label, map_label(u"Brontolex")},
    {u"Label2", K::label, {384, 134, 237, 19}, Layer::picture, 0, 4, &C::map_place_label, map_label(u"lived in")},
    // Named for the title picture until the first record is shown, then for
    // each species.
    {u"dinopix", K::image_box, {37, 32, 298, 178}, Layer::picture, 0, 0, &C::species_picture,
     {.picture = u":/design/title.bmp", .accessible_name = u"Brontolex", .draggable = true}},
    {u"Line1", K::line, {QPoint(500, 10), QPoint(501, 11)}, Layer::picture, 0, 1, &C::site1_line,
     {.accessible_name = u"Line to the first fossil site"}},
    {u"Line2", K::line, {QPoint(500, 10), QPoint(501, 11)}, Layer::picture, 0, 2, &C::site2_line,
     {.accessible_name = u"Line to the second fossil site"}},
    {u"text_length", K::label, {383, 414, 180, 19}, Layer::picture, 0, 0, &C::length_label, fact_label},
    {u"text_where", K::label, {383, 384, 180, 19}, Layer::picture, 0, 0, &C::where_label, fact_label},
    {u"text_time", K::label, {383, 356, 180, 19}, Layer::picture, 0, 0, &C::period_label, fact_label},
    {u"text_family", K::label, {383, 326, 180, 19}, Layer::picture, 0, 0, &C::family_label, fact_label},
    {u"text_order", K::label, {383, 296, 180, 19}, Layer::picture, 0, 0, &C::order_label, fact_label},
    {u"text_phon", K::label, {383, 266, 180, 21}, Layer::picture, 0, 0, &C::pronunciation_label, fact_label},
    {u"dino_text", K::label, {23, 259, 336, 175}, Layer::picture, 0, 0, &C::description,
     {.caption = welcome_caption, .points = 12, .colour = bright_green, .word_wrap = true}},
});
// clang-format on
static_assert(rows_are_distinct(control_rows), "two rows of the main window share a name, Tab or panel position");

} // namespace

// Copies the compile-time caption into a new QString, giving the same characters that dino_text
// shows on the title screen.
QString welcome_text()
{
    return welcome_caption.toString();
}

// Passes this struct together with the window's own table, so the result follows that table's
// panel-order column.
std::vector<QWidget *> MainWindowControls::panel_controls() const
{
    return brontolex::panel_controls(*this, MainWindow::control_table());
}

// A span over a static constexpr array, valid for the whole run. The static_assert after the table
// has already checked it for duplicate names, Tab positions and panel positions.
std::span<const ControlRow<MainWindowControls>> MainWindow::control_table()
{
    return control_rows;
}

// The client area must be the central widget before make_controls, because the controls are
// created as its children. The panel controls are hidden only after they all exist, so the window
// opens on the title screen.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("dino"));
    setWindowTitle(QStringLiteral("Brontolex"));
    setWindowIcon(read_resource_icon(QStringLiteral(":/design/icon.bmp")));
    // A sizable border, but no maximise button: the program maximises the
    // window itself.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *client = new ClientArea(this);
    setCentralWidget(client);
    make_controls(client, control_table(), ui_);
    // Only the panel controls returned by the table are hidden; every other control stays visible
    // on the title screen.
    for (QWidget *hidden : ui_.panel_controls())
        hidden->hide();

    // The timer is parented to the window, so it goes when the window does; the code here never
    // connects its timeout.
    ui_.ambient_timer = new QTimer(this);
    ui_.ambient_timer->setObjectName(QStringLiteral("Timer1"));
    // 15000 ms is one tick every 15 seconds, and the timer starts running at construction.
    ui_.ambient_timer->setInterval(15000);
    ui_.ambient_timer->start();

    // QMainWindow::menuBar creates the bar on first use, so the menu is added after the client
    // area has been set.
    create_menu();
}

// Fills the menu members of ui_ in display order: File, then Play Match, Sound, a separator and
// Exit. The separator is kept as an action so that it, too, carries an object name.
void MainWindow::create_menu()
{
    MainWindowControls &c = ui_;
    c.file_menu = menuBar()->addMenu(QStringLiteral("File"));
    c.file_menu->setObjectName(QStringLiteral("Filemenu"));
    c.play_match_item = c.file_menu->addAction(QStringLiteral("Play Match"));
    c.play_match_item->setObjectName(QStringLiteral("playmatch"));
    c.sound_item = c.file_menu->addAction(QStringLiteral("Sound"));
    c.sound_item->setObjectName(QStringLiteral("soundtoggle"));
    // Sound is a checkable item that starts checked.
    c.sound_item->setCheckable(true);
    c.sound_item->setChecked(true);
    c.menu_separator = c.file_menu->addSeparator();
    c.menu_separator->setObjectName(QStringLiteral("sep"));
    c.exit_item = c.file_menu->addAction(QStringLiteral("Exit"));
    c.exit_item->setObjectName(QStringLiteral("exit"));
}

// The geometry is set before showMaximized, so un-maximising returns to the design size.
void MainWindow::show_maximised()
{
    // The rect is extended downward by the menu bar's height hint, leaving the client area below
    // the bar at 390 by 292. With a 22-pixel hint, for example, the geometry becomes 39, 136, 390,
    // 314.
    setGeometry(restored_client_area.adjusted(0, 0, 0, menuBar()->sizeHint().height()));
    showMaximized();
}

} // namespace brontolex

#include "moc_main_window.cpp"
