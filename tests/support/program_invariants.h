// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/cards.h"

#include <QString>
#include <QStringList>

#include <set>

namespace brontolex {
class MatchWindow;
class Program;
} // namespace brontolex

namespace brontolex::test {

// What must hold of the running program between any two user actions, for
// tests that play it at length. Each function gives one sentence per broken
// rule, or nothing when every rule holds.

// The main window (if it stands): the sound switch agrees with the sound
// flag, the cursor stands on a record, the species list holds every record,
// each open panel shows its close button and the picture its caption asks
// for, the era buttons and texts only show on the time-line panel. When
// `browsed` (an arrow or a search since the window was made), the captions,
// the species picture and the map markers are all the current record's.
QStringList main_window_problems(Program &program, bool browsed);

// Right after an arrow or a search: every panel control is hidden.
QStringList panels_closed_problems(Program &program);

// The match window: every cell of the table holds one face with its own back
// on top of it, the counts shown are the counts held, the score is 0 to 8,
// the pairs in `found` are face up and are the only cards face up besides
// the first card of a turn, every back wears the chosen card back. During
// the pause the turn's two cards show and the window takes no input.
QStringList match_window_problems(const MatchWindow &match_window, const std::set<Card> &found);

} // namespace brontolex::test
