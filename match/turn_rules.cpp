// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/turn_rules.h"

namespace brontolex {

TurnOutcome TurnRules::click_covered_card(Card card)
{
    card_name_ = card;
    ++turn_clicks_;
    // Only the second click of a turn counts a try and compares cards; the first click returns at
    // once.
    if (turn_clicks_ != 2)
        return TurnOutcome::first_card;
    ++tries_;
    // last_name_ holds the turn's first card here only because finish_click ran after the first
    // click.
    if (card_name_ == last_name_) {
        ++score_;
        return score_ == pairs ? TurnOutcome::game_won : TurnOutcome::pair_found;
    }
    // For example, the miss that lifts tries_ from 99 to 100 sets it back to 0.
    if (tries_ > most_tries)
        tries_ = 0;
    return TurnOutcome::pair_missed;
}

void TurnRules::finish_click()
{
    last_name_ = card_name_;
    card_name_.reset();
}

void TurnRules::new_deal()
{
    tries_ = 0;
    score_ = 0;
    turn_clicks_ = 0;
    card_name_.reset();
    last_name_.reset();
}

} // namespace brontolex
