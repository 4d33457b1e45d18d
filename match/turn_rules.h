// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/cards.h"

#include <optional>

namespace brontolex {

// What the window has to do after a click on a covered card.
enum class TurnOutcome {
    first_card,  // the first card of a turn: nothing more
    pair_found,  // the second card matches the first
    game_won,    // ... and it was the eighth pair
    pair_missed, // the second card does not match: cover both again
};

// The match game's counts and the turn in progress. The two faces of a pair
// are one Card.
class TurnRules
{
public:
    static constexpr int pairs = 8;
    // The tries label has room for two digits: a miss past 99 starts again at
    // 0. A found pair is not held to it and may show 100.
    static constexpr int most_tries = 99;

    // A covered face of `card` was turned up: counts the click and, at the
    // second card of a turn, the pair or the miss. The turn stays open
    // (end_turn) so the window can still read both cards.
    TurnOutcome click_covered_card(Card card);

    // The pair was dealt with: the next click starts a turn.
    void end_turn() { turn_clicks_ = 0; }
    // The click is over: its card becomes the one a second card is matched
    // against.
    void finish_click();
    // A new deal zeroes the counts and drops a half-finished turn, whose
    // card has just been covered again.
    void new_deal();

    int score() const { return score_; }
    int tries() const { return tries_; }
    int turn_clicks() const { return turn_clicks_; }
    // The card clicked just now, while its click is handled.
    std::optional<Card> card_name() const { return card_name_; }
    // The card of the click before: during a turn's second click, the first.
    std::optional<Card> last_name() const { return last_name_; }

private:
    int score_ = 0;
    int tries_ = 0;
    int turn_clicks_ = 0;
    std::optional<Card> card_name_;
    std::optional<Card> last_name_;
};

} // namespace brontolex
