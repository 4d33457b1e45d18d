// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/turn_rules.h"
#include "toolkit/control_table.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

class QLabel;

namespace brontolex {

class ImageBox;
class MatchHost;
class PauseClock;
class RandomSource;

// The controls of the match window that it changes after it is made.
struct MatchWindowControls
{
    QLabel *score_label = nullptr;
    QLabel *tries_label = nullptr;
};

// The match window: sixteen cards face down on a 4 x 4 table, turned two at a
// time in search of pairs. A new window is hidden and disabled until open();
// closing it destroys it, so its owner keeps a QPointer.

class MatchWindow : public QWidget
{
    Q_OBJECT

public:
    // Deals with a random source of its own, seeded from the clock.
    explicit MatchWindow(MatchHost &host, QWidget *parent = nullptr);
    // Deals with the owner's source; the owner keeps it alive.
    MatchWindow(MatchHost &host, RandomSource &deal_random, QWidget *parent = nullptr);
    ~MatchWindow() override;

    // The labels above the cards, one row each.
    static std::span<const ControlRow<MatchWindowControls>> control_table();

    // Normal state, enabled, shown. A pause in progress keeps the window
    // closed to input; it is enabled when the pause ends.
    void open();

    // The File menu's commands.
    void deal_cards();
    void apply_card_back();

    const TurnRules &rules() const { return rules_; }
    const QString &back_file() const { return back_file_; }
    bool pausing() const { return pausing_; }
    QWidget *client_area() const { return client_; }
    // Box `index` (0, 1 faces; 2, 3 backs) of a card's array, or null.
    ImageBox *card(Card card, int index) const;

    void set_pause_clock(std::unique_ptr<PauseClock> clock);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    using CardArray = std::array<ImageBox *, 4>;

    void make_window();
    void make_menu();
    void make_cards();
    // Tab visits the backs row by row, left to right, wherever they lie.
    std::array<ImageBox *, 16> backs_in_reading_order() const;
    void order_keyboard_focus();
    // The keyboard's place on the table, if no card holds it: the first card.
    void place_keyboard_focus();
    CardArray &boxes_of(Card card) { return cards_[card_index(card)]; }
    // The card whose array a box belongs to, if any.
    std::optional<Card> find_box(const QObject *box) const;

    void card_clicked(Card card, int index);
    // Each returns false when the window has gone meanwhile and the click
    // must not touch it again.
    bool pair_found(bool game_won);
    bool pair_missed();
    bool pause_one_second();
    bool ask_play_again();
    void close_match();
    void cover(std::optional<Card> card);
    void show_score();
    void show_tries();

    MatchHost &host_;
    std::unique_ptr<RandomSource> own_random_;
    RandomSource *random_;
    std::unique_ptr<PauseClock> clock_;
    TurnRules rules_;
    QString back_file_;
    bool pausing_ = false;

    QWidget *client_ = nullptr;
    MatchWindowControls controls_;
    std::array<CardArray, 8> cards_{}; // in the order of Card
    QObject *pressed_ = nullptr;       // the back a mouse button went down on
};

} // namespace brontolex
