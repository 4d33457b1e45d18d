// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match_window.h"

#include "catalogue/card_backs.h"
#include "catalogue/lookup.h"
#include "catalogue/random_source.h"
#include "catalogue/sound_tables.h"
#include "match/deal.h"
#include "match/match_host.h"
#include "match/match_tables.h"
#include "match/pause_clock.h"
#include "toolkit/control_table.h"
#include "toolkit/image_box.h"
#include "toolkit/picture_file.h"
#include "toolkit/runtime_error.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace brontolex {

using namespace Qt::StringLiterals;

namespace {

class ElapsedClock final : public PauseClock
{
public:
    ElapsedClock() { timer_.start(); }
    qint64 milliseconds() override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
};

constexpr QRgb yellow = qRgb(0xFF, 0xFF, 0x00);
constexpr QRgb cyan = qRgb(0x00, 0xFF, 0xFF);

constexpr ControlLook heading(QStringView caption, QRgb colour)
{
    return {.caption = caption, .points = 24, .centred = true, .colour = colour};
}

constexpr ControlLook count_caption(QStringView caption, QRgb colour, bool centred = false)
{
    return {.caption = caption, .points = 12, .centred = centred, .colour = colour};
}

using C = MatchWindowControls;

// The labels above the cards: design name, kind, place, layer, Tab order,
// panel order, member, look. The cards are made apart, after them.
// One row a control; clang-format leaves the rows as written.
// clang-format off
constexpr auto control_rows = std::to_array<ControlRow<C>>({
    {u"Label3", ControlKind::label, {15, -2, 87, 42}, Layer::picture, 0, 0, {}, heading(u"Dino", yellow)},
    {u"Label6", ControlKind::label, {99, -2, 99, 42}, Layer::picture, 0, 0, {}, heading(u"Match", cyan)},
    {u"Label4", ControlKind::label, {205, 10, 45, 19}, Layer::picture, 0, 0, {}, count_caption(u"Tries", yellow)},
    {u"Label5", ControlKind::label, {251, 10, 19, 21}, Layer::picture, 0, 0, &C::tries_label, count_caption(u"0", cyan)},
    {u"Label2", ControlKind::label, {280, 10, 45, 20}, Layer::picture, 0, 0, {}, count_caption(u"Score", yellow)},
    {u"Label1", ControlKind::label, {322, 10, 30, 20}, Layer::picture, 0, 0, &C::score_label, count_caption(u"0", cyan, true)},
});
// clang-format on
static_assert(rows_are_distinct(control_rows), "two rows of the match window share a name");

constexpr QSize client_size(363, 300);
constexpr QSize card_size(80, 60);
constexpr QPoint screen_place(127, 143);
constexpr QRgb table_colour = qRgb(0x80, 0x80, 0x00);
constexpr int pause_ms = 1000;
// How often the pause looks at the clock when no event wakes it sooner.
constexpr int pause_wake_ms = 15;

} // namespace

MatchWindow::MatchWindow(MatchHost &host, QWidget *parent)
    : QWidget(parent)
    , host_(host)
    , own_random_(std::make_unique<ClockSeededRandom>())
    , random_(own_random_.get())
{
    make_window();
}

MatchWindow::MatchWindow(MatchHost &host, RandomSource &deal_random, QWidget *parent)
    : QWidget(parent)
    , host_(host)
    , random_(&deal_random)
{
    make_window();
}

MatchWindow::~MatchWindow() = default;

void MatchWindow::make_window()
{
    clock_ = std::make_unique<ElapsedClock>();
    setObjectName(u"match_form"_s);
    setWindowTitle(u"VaziRurod"_s);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // Closing destroys the window and its controls; the owner sees its
    // pointer go null.
    setAttribute(Qt::WA_DeleteOnClose);
    setEnabled(false);

    // The pictures are compiled in; a folder put in front of the search path
    // (as the tests do) is looked at first.
    if (!QDir::searchPaths(u"match"_s).contains(u":/match"_s))
        QDir::addSearchPath(u"match"_s, u":/match"_s);

    client_ = new QWidget(this);
    client_->setObjectName(u"client_area"_s);
    client_->setFixedSize(client_size);
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, QColor(table_colour));
    client_->setPalette(palette);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    // The menu bar goes above the client area and the window takes exactly
    // their size: it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    make_controls(client_, control_table(), controls_);
    make_menu();
    make_cards();
    move(screen_place);

    // What the window does as it loads; the first deal waits for the menu.
    show_tries();
    show_score();
}

std::span<const ControlRow<MatchWindowControls>> MatchWindow::control_table()
{
    return control_rows;
}

void MatchWindow::make_menu()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(u"menu_bar"_s);
    static_cast<QVBoxLayout *>(layout())->setMenuBar(bar);

    QMenu *file = bar->addMenu(u"&File"_s);
    file->setObjectName(u"filemenu"_s);
    file->menuAction()->setObjectName(u"filemenu"_s);

    QAction *deal = file->addAction(u"New"_s);
    deal->setObjectName(u"new"_s);
    connect(deal, &QAction::triggered, this, &MatchWindow::deal_cards);
    QAction *shuffle = file->addAction(u"&Shuffle"_s);
    shuffle->setObjectName(u"shuffle2"_s);
    connect(shuffle, &QAction::triggered, this, &MatchWindow::deal_cards);

    QMenu *backs = file->addMenu(u"&Card Back"_s);
    backs->setObjectName(u"cardback"_s);
    backs->menuAction()->setObjectName(u"cardback"_s);
    for (const CardBack &back : card_backs) {
        QAction *choice = backs->addAction(latin1(back.caption));
        choice->setObjectName(latin1(back.menu_item));
        connect(choice, &QAction::triggered, this, [this, picture = QString(latin1(back.picture))] {
            back_file_ = picture;
            apply_card_back();
        });
    }

    QAction *leave = file->addAction(u"E&xit"_s);
    leave->setObjectName(u"exitmatch"_s);
    connect(leave, &QAction::triggered, this, &MatchWindow::close_match);
}

void MatchWindow::make_cards()
{
    // A missing picture leaves its boxes empty rather than stopping the game.
    const QPixmap back = read_resource_picture(u"match:back.bmp"_s, devicePixelRatioF());
    for (const CardRow &row : card_table) {
        const QString name = latin1(row.name);
        const QPixmap face = read_resource_picture(u"match:"_s + latin1(row.picture), devicePixelRatioF());
        const QString species = latin1(row.species);
        // Faces first, so each back lies above its face.
        for (int index = 0; index < 4; ++index) {
            auto *box = new ImageBox(client_);
            box->setObjectName(name);
            box->setProperty("index", index);
            box->set_bordered(true);
            box->set_stretched(true);
            box->resize(card_size);
            const bool is_face = index < 2;
            box->set_picture(is_face ? face : back);
            box->setAccessibleName(is_face ? species : u"Covered card"_s);
            if (is_face) {
                box->setEnabled(false);
            } else {
                box->installEventFilter(this);
                // Tab only: a mouse click turns the card, it does not move
                // the keyboard's place.
                box->setFocusPolicy(Qt::TabFocus);
                box->set_focus_frame(true);
            }
            boxes_of(row.card)[index] = box;
        }
    }
    for (const CardSpot &spot : design_layout) {
        CardArray &cards = boxes_of(spot.card);
        cards[spot.face]->move(spot.left, spot.top);
        cards[spot.face + 2]->move(spot.left, spot.top);
    }
    order_keyboard_focus();
}

std::array<ImageBox *, 16> MatchWindow::backs_in_reading_order() const
{
    std::array<ImageBox *, 16> backs;
    auto next = backs.begin();
    for (const CardArray &cards : cards_) {
        *next++ = cards[2];
        *next++ = cards[3];
    }
    std::sort(backs.begin(), backs.end(), [](const ImageBox *a, const ImageBox *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return backs;
}

void MatchWindow::order_keyboard_focus()
{
    const std::array<ImageBox *, 16> backs = backs_in_reading_order();
    for (std::size_t i = 1; i < backs.size(); ++i)
        QWidget::setTabOrder(backs[i - 1], backs[i]);
    place_keyboard_focus();
}

void MatchWindow::place_keyboard_focus()
{
    // Also a won game dealt again, which leaves no covered card holding it.
    // A window closed to input cannot take it; open() asks again.
    const QWidget *focus = focusWidget();
    if (isEnabled() && (!focus || !focus->isVisible() || !(focus->focusPolicy() & Qt::TabFocus)))
        backs_in_reading_order().front()->setFocus(Qt::TabFocusReason);
}

std::optional<Card> MatchWindow::find_box(const QObject *box) const
{
    for (const CardRow &row : card_table) {
        const CardArray &cards = cards_[card_index(row.card)];
        if (std::find(cards.begin(), cards.end(), box) != cards.end())
            return row.card;
    }
    return std::nullopt;
}

ImageBox *MatchWindow::card(Card card, int index) const
{
    return index >= 0 && index < 4 ? cards_[card_index(card)][index] : nullptr;
}

void MatchWindow::set_pause_clock(std::unique_ptr<PauseClock> clock)
{
    clock_ = std::move(clock);
}

void MatchWindow::open()
{
    setWindowState(Qt::WindowNoState);
    if (!pausing_)
        setEnabled(true);
    place_keyboard_focus();
    show();
}

void MatchWindow::deal_cards()
{
    rules_.new_deal();
    show_tries();
    show_score();

    random_->reseed_from_clock();
    const Deal deal = draw_deal(*random_);
    for (std::size_t p = 0; p < deal_slots.size(); ++p) {
        CardArray &cards = boxes_of(deal_slots[p].card);
        const QPoint place(deal[p].left(), deal[p].top());
        cards[deal_slots[p].face]->move(place);
        cards[deal_slots[p].face + 2]->move(place);
    }
    for (Card card : deal_cover_order) {
        CardArray &cards = boxes_of(card);
        cards[2]->show();
        cards[3]->show();
    }
    order_keyboard_focus();
}

void MatchWindow::apply_card_back()
{
    // Every picture is read before any back changes, so a file that cannot
    // be read stops the program with the old backs still in place.
    std::array<QPixmap, 16> pictures;
    auto next = pictures.begin();
    for ([[maybe_unused]] Card card : card_back_order) {
        for (int back = 2; back <= 3; ++back) {
            QString error;
            const QImage picture = read_picture_file(host_.program_file(back_file_), u"card back"_s, back_file_, &error,
                                                     devicePixelRatioF());
            if (picture.isNull())
                report_runtime_error(error);
            *next++ = QPixmap::fromImage(picture);
        }
    }
    next = pictures.begin();
    for (Card card : card_back_order) {
        CardArray &cards = boxes_of(card);
        cards[2]->set_picture(*next++);
        cards[3]->set_picture(*next++);
    }
}

bool MatchWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only the backs are watched. A click is a press and a release of the
    // left button on the same back.
    auto *box = qobject_cast<ImageBox *>(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            pressed_ = box->isEnabled() ? box : nullptr;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool clicked = mouse->button() == Qt::LeftButton && pressed_ == box && box->isEnabled()
                             && box->rect().contains(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton)
            pressed_ = nullptr;
        const std::optional<Card> card = find_box(box);
        if (clicked && card)
            card_clicked(*card, box->property("index").toInt());
        return true;
    }
    case QEvent::KeyPress: {
        // Space or Enter on the focused back turns it as a click would.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return QWidget::eventFilter(watched, event);
        const std::optional<Card> card = find_box(box);
        if (!key->isAutoRepeat() && box->isEnabled() && card)
            card_clicked(*card, box->property("index").toInt());
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void MatchWindow::closeEvent(QCloseEvent *event)
{
    // The player cannot close the window in the middle of a pause; the
    // program still can.
    if (pausing_ && event->spontaneous()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void MatchWindow::card_clicked(Card card, int index)
{
    if (index < 2 || index > 3)
        return;
    const TurnOutcome outcome = rules_.click_covered_card(card);
    boxes_of(card)[index]->hide();
    switch (outcome) {
    case TurnOutcome::first_card:
        break;
    case TurnOutcome::pair_found:
    case TurnOutcome::game_won:
        if (!pair_found(outcome == TurnOutcome::game_won))
            return;
        break;
    case TurnOutcome::pair_missed:
        if (!pair_missed())
            return;
        break;
    }
    rules_.finish_click();
}

bool MatchWindow::pair_found(bool game_won)
{
    MatchHost &host = host_;
    if (game_won) {
        // The question comes before the counts change.
        if (!ask_play_again()) {
            close_match();
            host.play_wave(latin1(pair_found_sound));
            return false;
        }
        deal_cards();
    }
    show_score();
    show_tries();
    rules_.end_turn();
    host.play_wave(latin1(pair_found_sound));
    return true;
}

bool MatchWindow::pair_missed()
{
    show_tries();
    if (!pause_one_second())
        return false;
    host_.play_wave(latin1(pair_missed_sound));
    cover(rules_.card_name());
    cover(rules_.last_name());
    rules_.end_turn();
    return true;
}

bool MatchWindow::pause_one_second()
{
    // Events go on being handled, so the second face is painted and the main
    // window keeps working; the match window takes no input meanwhile.
    QPointer<MatchWindow> self(this);
    // Disabling the window takes the keyboard focus from its card; it goes
    // back to the same place afterwards.
    const QPointer<QWidget> focus = focusWidget();
    pausing_ = true;
    setEnabled(false);
    const qint64 end = clock_->milliseconds() + pause_ms;
    QTimer wake;
    wake.start(pause_wake_ms);
    while (self && clock_->milliseconds() < end)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!self)
        return false;
    pausing_ = false;
    setEnabled(true);
    if (focus && focus->isVisible())
        focus->setFocus(Qt::OtherFocusReason);
    return true;
}

bool MatchWindow::ask_play_again()
{
    QMessageBox box(QMessageBox::NoIcon, u"Brontolex"_s, u"Play Again?"_s, QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(u"play_again"_s);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void MatchWindow::close_match()
{
    MatchHost &host = host_;
    close();
    host.maximise_main_window();
}

void MatchWindow::cover(std::optional<Card> card)
{
    for (Card covered : miss_cover_order) {
        if (covered == card) {
            CardArray &cards = boxes_of(covered);
            cards[2]->show();
            cards[3]->show();
            return;
        }
    }
}

void MatchWindow::show_score()
{
    controls_.score_label->setText(QString::number(rules_.score()));
}

void MatchWindow::show_tries()
{
    controls_.tries_label->setText(QString::number(rules_.tries()));
}

} // namespace brontolex

#include "moc_match_window.cpp"
