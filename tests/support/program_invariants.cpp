// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_invariants.h"

#include "program_folder.h"

#include "browser/main_window.h"
#include "browser/main_window_controller.h"
#include "browser/program.h"
#include "catalogue/catalogue.h"
#include "catalogue/lookup.h"
#include "catalogue/number_conversion.h"
#include "catalogue/panel_tables.h"
#include "catalogue/record_browser.h"
#include "match/deal.h"
#include "match/match_window.h"
#include "toolkit/circle_shape.h"
#include "toolkit/image_box.h"
#include "toolkit/line_shape.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

namespace brontolex::test {

using namespace Qt::StringLiterals;

namespace {

bool shown(const QWidget *control)
{
    // Visibility is judged relative to the top-level window, so these checks work whether or not
    // that window is on screen.
    return control->isVisibleTo(control->window());
}

} // namespace

QStringList main_window_problems(Program &program, bool browsed)
{
    QStringList problems;
    const MainWindow *window = program.main_window();
    // With no main window, no rule is broken and the list stays empty.
    if (!window)
        return problems;
    const MainWindowControls &c = window->controls();
    const MainWindowController &controller = program.main_controller();

    if (c.sound_item->isChecked() != controller.sound_on())
        problems << u"the Sound item's check mark disagrees with the sound flag"_s;
    const int rec_start = controller.rec_start();
    // A record starts at 1, 1 + record_length, 1 + 2 × record_length and so on, up to
    // catalogue_end. The start is bad if rec_start - 1 is not a multiple of record_length.
    if (rec_start < 1 || rec_start > catalogue_end || (rec_start - 1) % record_length != 0)
        problems << u"rec_start %1 is no record's start"_s.arg(rec_start);
    if (c.species_list->count() != record_count)
        problems << u"the species list holds %1 entries"_s.arg(c.species_list->count());

    // Each panel with a close button: the button shows exactly when its box
    // does, and an open box shows the picture its caption or length asks for.
    const struct
    {
        const QWidget *box;
        const QWidget *close;
        // Empty when the caption or length maps to no picture; the close-button check still
        // applies to that panel.
        std::optional<QString> picture;
    } panels[] = {
        {c.order_box, c.close_order, order_picture(c.order_label->text())},
        {c.family_tree_box, c.close_family_tree, family_picture(c.family_label->text())},
        {c.size_box, c.close_size,
         size_picture(lenient_number(read_field(controller.catalogue_text(), rec_start, field::length_ft)))},
        {c.time_line_box, c.close_time_line, QString(latin1(time_line_picture))},
    };
    for (const auto &panel : panels) {
        if (shown(panel.box) != shown(panel.close))
            problems << u"%1 is %2 but %3 is %4"_s.arg(
                panel.box->objectName(), shown(panel.box) ? u"open"_s : u"closed"_s, panel.close->objectName(),
                shown(panel.close) ? u"shown"_s : u"hidden"_s);
        if (shown(panel.box) && panel.picture) {
            // Every panel box is read as an ImageBox. Because each fixture has its own size,
            // matching the held picture's size against the fixture table tells which file it
            // shows.
            const QSize held = static_cast<const ImageBox *>(panel.box)->picture().size();
            if (held != ProgramFolder::panel_picture_size(*panel.picture))
                problems << u"%1 shows no %2"_s.arg(panel.box->objectName(), *panel.picture);
        }
    }

    // The map panel's four controls open and close together.
    const std::array<const QWidget *, 4> map{c.site1_line, c.site2_line, c.map_name_label, c.map_place_label};
    for (const QWidget *control : map) {
        // Each control is compared with site1_line, the first in the array, which the message
        // calls Line1.
        if (shown(control) != shown(map.front()))
            problems << u"%1 and Line1 disagree on being shown"_s.arg(control->objectName());
    }
    // The map name is checked only while the map shows, and must match the main name caption word
    // for word.
    if (shown(c.map_name_label) && c.map_name_label->text() != c.name_label->text())
        problems << u"the map names \"%1\" beside \"%2\""_s.arg(c.map_name_label->text(), c.name_label->text());

    // The era buttons and texts belong to the time-line panel, and the one
    // button shown is the record's era.
    const struct
    {
        const QWidget *button;
        Era era;
    } eras[] = {
        {c.triassic_button, Era::triassic}, {c.jurassic_button, Era::jurassic}, {c.cretaceous_button, Era::cretaceous}};
    for (const auto &era : eras) {
        if (shown(era.button) && !shown(c.time_line_box))
            problems << u"%1 shows without the time-line"_s.arg(era.button->objectName());
        // The shown button's era must be the era that era_of reads from the period caption.
        if (shown(era.button) && era_of(c.period_label->text()) != era.era)
            problems << u"%1 shows for \"%2\""_s.arg(era.button->objectName(), c.period_label->text());
    }
    // Only their tie to the time-line panel is checked here, not which era they match.
    for (const QWidget *text : {c.triassic_text, c.cretaceous_text, c.jurassic_text}) {
        if (shown(text) && !shown(c.time_line_box))
            problems << u"%1 shows without the time-line"_s.arg(text->objectName());
    }

    // Before any browsing, the captions need not match the record at rec_start, so only the rules
    // above apply.
    if (!browsed)
        return problems;
    // Every caption, the picture and the markers are the current record's.
    const auto field = [&](FieldSpec layout) { return read_field(controller.catalogue_text(), rec_start, layout); };
    // The period caption is expected to be period_caption's text for the code with a leading
    // space, or that raw text when period_caption gives nothing.
    const QString time = u" "_s + field(field::period_code);
    const struct
    {
        const QWidget *control;
        QString caption;
        QString expected;
    } captions[] = {
        {c.name_label, c.name_label->text(), field(field::name)},
        {c.pronunciation_label, c.pronunciation_label->text(), u" "_s + field(field::pronunciation)},
        {c.latin_label, c.latin_label->text(), u"Latin for "_s + field(field::meaning)},
        {c.order_label, c.order_label->text(), u" "_s + field(field::order)},
        {c.family_label, c.family_label->text(), u" "_s + field(field::family)},
        {c.period_label, c.period_label->text(), period_caption(time).value_or(time)},
        {c.where_label, c.where_label->text(), u" "_s + field(field::location)},
        {c.length_label, c.length_label->text(), u" Length= "_s + field(field::length_ft) + u" Feet"_s},
        {c.description, c.description->text(), field(field::description)},
        {c.species_shown, c.species_shown->toPlainText(), u" "_s + field(field::name)},
    };
    for (const auto &caption : captions) {
        if (caption.caption != caption.expected)
            problems << u"%1 reads \"%2\" on the record at %3, not \"%4\""_s
                            .arg(caption.control->objectName(), caption.caption)
                            .arg(rec_start)
                            .arg(caption.expected);
    }
    // A record whose id has no media row skips the picture and sound checks.
    if (const SpeciesMedia *media = species_media(field(field::id))) {
        if (c.species_picture->picture().size() != ProgramFolder::picture_size(latin1(media->picture)))
            problems << u"dinopix does not show %1"_s.arg(latin1(media->picture));
        if (controller.species_wav() != latin1(media->sound))
            problems << u"Phonetic would say %1, not %2"_s.arg(controller.species_wav(), latin1(media->sound));
    }
    // A coordinate that does not parse strictly becomes -1, so the marker must then stand at -1 on
    // that axis.
    const QPoint marker1(strict_number(field(field::marker1_x)).value_or(-1),
                         strict_number(field(field::marker1_y)).value_or(-1));
    const QPoint marker2(strict_number(field(field::marker2_x)).value_or(-1),
                         strict_number(field(field::marker2_y)).value_or(-1));
    // The markers are compared even while the map is hidden.
    if (c.site1_marker->pos() != marker1 || c.site2_marker->pos() != marker2)
        problems << u"the map markers stand elsewhere than the record's"_s;
    if (shown(c.map_place_label) && c.map_place_label->text() != u"lived in "_s + field(field::location))
        problems << u"the map says \"%1\""_s.arg(c.map_place_label->text());
    return problems;
}

QStringList panels_closed_problems(Program &program)
{
    QStringList problems;
    // With no window, the list is empty.
    if (const MainWindow *window = program.main_window()) {
        for (const QWidget *control : window->controls().panel_controls()) {
            if (shown(control))
                problems << u"%1 is still shown after a change of record"_s.arg(control->objectName());
        }
    }
    return problems;
}

QStringList match_window_problems(const MatchWindow &match_window, const std::set<Card> &found)
{
    QStringList problems;
    const TurnRules &rules = match_window.rules();
    const QWidget *client = match_window.client_area();

    // The score sits in the label named Label1 and the tries in Label5; both are compared as
    // decimal text.
    const auto label = [&](const char *name) { return client->findChild<QLabel *>(QString::fromLatin1(name))->text(); };
    if (label("Label1") != QString::number(rules.score()))
        problems << u"the score shows %1 but is %2"_s.arg(label("Label1")).arg(rules.score());
    if (label("Label5") != QString::number(rules.tries()))
        problems << u"the tries show %1 but are %2"_s.arg(label("Label5")).arg(rules.tries());
    if (rules.score() < 0 || rules.score() > TurnRules::pairs)
        problems << u"the score is %1"_s.arg(rules.score());
    // Tries may go one past most_tries.
    if (rules.tries() < 0 || rules.tries() > TurnRules::most_tries + 1)
        problems << u"the tries are %1"_s.arg(rules.tries());
    if (rules.score() != int(found.size()))
        problems << u"the score is %1 but %2 pairs were found"_s.arg(rules.score()).arg(found.size());

    // One face per cell, its back on the same cell and on top of it.
    std::array<int, 16> faces_in_cell{};
    int uncovered = 0;
    QPixmap first_back;
    for (const CardRow &entry : card_table) {
        const QString name = latin1(entry.name);
        for (int card = 0; card < 2; ++card) {
            const ImageBox *face = match_window.card(entry.card, card);
            const ImageBox *back = match_window.card(entry.card, card + 2);
            const QPoint at = face->pos();
            // Cells are 80 wide and 60 tall, starting at (20, 40). A face at (180, 100) gives
            // column (160 / 80) = 2 and row (60 / 60) = 1. The division truncates, so the left()
            // and top() checks reject positions that are not on a cell corner.
            const int column = (at.x() - 20) / 80, row = (at.y() - 40) / 60;
            if (CardCell{column, row}.left() != at.x() || CardCell{column, row}.top() != at.y() || column < 0
                || column > 3 || row < 0 || row > 3) {
                problems << u"%1 face %2 lies at (%3, %4), in no cell"_s.arg(name).arg(card).arg(at.x()).arg(at.y());
                // A face in no cell is not counted or checked further.
                continue;
            }
            // Cells are numbered row by row, so column 2, row 1 is cell 6.
            ++faces_in_cell[std::size_t(row * 4 + column)];
            if (back->pos() != at)
                problems << u"%1 back %2 lies away from its face"_s.arg(name).arg(card + 2);
            if (!shown(face))
                problems << u"%1 face %2 is hidden"_s.arg(name).arg(card);
            // (40, 30) is the centre of an 80 x 60 cell. childAt gives the topmost child there,
            // which must be the back while it shows and the face otherwise.
            const QWidget *on_top = client->childAt(at + QPoint(40, 30));
            if (on_top != (shown(back) ? back : face))
                problems << u"%1 card %2's cell shows another box on top"_s.arg(name).arg(card);
            if (!shown(back)) {
                ++uncovered;
                // A face may be up only when its pair is found or it is the last or current card
                // of the turn.
                if (!found.contains(entry.card) && entry.card != rules.last_name() && entry.card != rules.card_name())
                    problems << u"%1 back %2 is open, but neither found nor in the turn"_s.arg(name).arg(card + 2);
            } else if (found.contains(entry.card)) {
                // A shown back over a found pair is a fault.
                problems << u"%1 was found but back %2 covers it again"_s.arg(name).arg(card + 2);
            }
            // Every back is compared with the first back met, by size and top-left pixel.
            if (first_back.isNull())
                first_back = back->picture();
            else if (back->picture().size() != first_back.size()
                     || back->picture().toImage().pixel(0, 0) != first_back.toImage().pixel(0, 0))
                problems << u"%1 back %2 wears another card back"_s.arg(name).arg(card + 2);
        }
    }
    // Each of the 16 cells must hold exactly one face. A cell with none means some other cell
    // holds two.
    for (std::size_t cell = 0; cell < faces_in_cell.size(); ++cell) {
        if (faces_in_cell[cell] != 1)
            problems << u"cell %1 holds %2 faces"_s.arg(cell).arg(faces_in_cell[cell]);
    }
    // Between clicks a turn holds at most its first card; during the pause
    // both of a miss.
    const int turn = match_window.pausing() ? 2 : rules.turn_clicks();
    // For example, 3 pairs found with one click into a turn means 2 × 3 + 1 = 7 cards face up.
    if (uncovered != 2 * int(found.size()) + turn)
        problems << u"%1 cards are face up with %2 pairs found and %3 of a turn"_s.arg(uncovered)
                        .arg(found.size())
                        .arg(turn);
    // The pause holds exactly a miss of two clicks, and the window must be disabled while it
    // lasts.
    if (match_window.pausing() && (match_window.isEnabled() || rules.turn_clicks() != 2))
        problems << u"the pause takes input or holds no miss"_s;
    // Outside the pause, no turn may hold two cards.
    if (!match_window.pausing() && rules.turn_clicks() > 1)
        problems << u"a turn of %1 cards is still open"_s.arg(rules.turn_clicks());
    return problems;
}

} // namespace brontolex::test
