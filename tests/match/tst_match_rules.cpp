// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_text.h"
#include "scripted_random.h"

#include "match/deal.h"
#include "match/turn_rules.h"

#include <QTest>

#include <set>

using namespace brontolex;
using namespace brontolex::test;
using namespace Qt::StringLiterals;

// Lets TurnOutcome fill a QTest data column and sit in the QList that QCOMPARE checks.
Q_DECLARE_METATYPE(TurnOutcome)

// The match game's rules without a window: where a deal puts the cards for
// the numbers it draws, and what the turns do to the counts.
class TestMatchRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deal_follows_the_draws_data();
    void deal_follows_the_draws();
    void cell_places_data();
    void cell_places();
    void every_deal_fills_the_table();

    void turns_data();
    void turns();
    void tries_bound_data();
    void tries_bound();
    void both_names_are_known_until_the_click_ends();
    void new_deal_drops_the_turn();
};

// Each row expects the floor of four times a draw, column first, then row. For example, 0.3 then
// 0.8 gives 1.2 and 3.2, so column 1, row 3.
void TestMatchRules::deal_follows_the_draws_data()
{
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QList<QPoint>>("first_cells"); // (column, row) of positions 1, 2, ...
    QTest::addColumn<bool>("all_numbers_used");     // the script is the whole deal, to the last draw

    QTest::newRow("each position takes its draw")
        << ScriptedRandom::cells({{2, 1}, {0, 3}, {3, 0}}) << QList<QPoint>{{2, 1}, {0, 3}, {3, 0}} << false;
    // Swapping the two numbers of a pair swaps the cell, (1, 3) against (3, 1), which fails if the
    // row is drawn first.
    QTest::newRow("column is drawn before row")
        << QList<double>{0.3, 0.8, 0.8, 0.3} << QList<QPoint>{{1, 3}, {3, 1}} << false;
    // Edges of each quarter: 0.2499999 × 4 = 0.9999996 stays in 0 while 0.25 × 4 = 1 moves to 1,
    // so the cells are (0,0), (1,3), (2,2).
    QTest::newRow("whole part of four times the number")
        << QList<double>{0.0, 0.2499999, 0.25, 0.9999999, 0.5, 0.7499999} << QList<QPoint>{{0, 0}, {1, 3}, {2, 2}}
        << false;
    // The second (1,1) is thrown away because position 1 holds it, and position 2 takes the next
    // pair, (2,2).
    QTest::newRow("a taken cell is drawn again")
        << ScriptedRandom::cells({{1, 1}, {1, 1}, {2, 2}}) << QList<QPoint>{{1, 1}, {2, 2}} << false;
    // Drawing only the row again would put position 2 in column 1, row 3.
    QTest::newRow("a draw again takes column and row anew")
        << ScriptedRandom::cells({{1, 1}, {1, 1}, {3, 0}}) << QList<QPoint>{{1, 1}, {3, 0}} << false;
    // Position 3 rejects the repeated (0,0) and (1,0) and only then lands on (3,3).
    QTest::newRow("several draws again for one position")
        << ScriptedRandom::cells({{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {3, 3}})
        << QList<QPoint>{{0, 0}, {1, 0}, {3, 3}} << false;

    // Fifteen cells taken row by row but for column 2 of row 3; the last
    // position misses three times before it finds the free cell.
    QList<QPoint> cells;
    // Cell 14 is column 14 % 4 = 2, row 14 / 4 = 3, which is the one left free.
    for (int cell = 0; cell < 16; ++cell) {
        if (cell != 14)
            cells << QPoint(cell % 4, cell / 4);
    }
    // Copied before the expected list gains (2,3), so the script holds fifteen cells, three misses
    // and the hit: 19 cells, 38 numbers.
    QList<QPoint> script = cells;
    script << QPoint(0, 0) << QPoint(3, 3) << QPoint(2, 0) << QPoint(2, 3);
    // all_numbers_used is true because the sixteenth position is the last to place: the deal must
    // stop right after (2,3) and draw no filler.
    QTest::newRow("the last position finds the one free cell")
        << ScriptedRandom::cells(script) << (cells << QPoint(2, 3)) << true;
}

// Only the first first_cells.size() positions are checked; the rest of a deal comes from the
// filler's row-by-row cells.
void TestMatchRules::deal_follows_the_draws()
{
    QFETCH(QList<double>, numbers);
    QFETCH(QList<QPoint>, first_cells);
    QFETCH(bool, all_numbers_used);

    ScriptedRandom random(numbers);
    const Deal deal = draw_deal(random);
    for (int p = 0; p < first_cells.size(); ++p) {
        const CardCell expected{first_cells[p].x(), first_cells[p].y()};
        QVERIFY2(deal[std::size_t(p)] == expected, qPrintable(QStringLiteral("position %1 at %2,%3")
                                                                  .arg(p + 1)
                                                                  .arg(deal[std::size_t(p)].column)
                                                                  .arg(deal[std::size_t(p)].row)));
    }
    if (all_numbers_used)
        QCOMPARE(random.used(), numbers.size());
    QCOMPARE(random.reseeds(), 0); // reseeding is the window's business
}

void TestMatchRules::cell_places_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QPoint>("place");

    // The rows fit left = 20 + 80 × column and top = 40 + 60 × row, for example column 2, row 1
    // gives (180, 100).
    QTest::newRow("top left") << 0 << 0 << QPoint(20, 40);
    QTest::newRow("bottom right") << 3 << 3 << QPoint(260, 220);
    QTest::newRow("column 1, row 2") << 1 << 2 << QPoint(100, 160);
    QTest::newRow("column 2, row 1") << 2 << 1 << QPoint(180, 100);
}

void TestMatchRules::cell_places()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QPoint, place);

    const CardCell cell{column, row};
    QCOMPARE(QPoint(cell.left(), cell.top()), place);
}

void TestMatchRules::every_deal_fills_the_table()
{
    // Every cell holds one card in every deal, and over many deals every
    // position turns up in every cell.
    std::array<std::array<int, 16>, 16> seen{};
    // Reseeded on each pass, so every deal of the thousand is fixed by its seed and a failure can
    // be replayed.
    SeededRandom random(0);
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        random.seed(seed);
        const Deal deal = draw_deal(random);
        std::set<int> cells;
        for (std::size_t p = 0; p < deal.size(); ++p) {
            const CardCell cell = deal[p];
            QVERIFY(cell.column >= 0 && cell.column < 4 && cell.row >= 0 && cell.row < 4);
            // A set of row × 4 + column indexes reaching 16 proves that no two positions share a
            // cell.
            cells.insert(cell.row * 4 + cell.column);
            // seen counts, for each position, how often it fell in each cell; a zero after 1000
            // deals fails below.
            ++seen[p][std::size_t(cell.row * 4 + cell.column)];
        }
        QCOMPARE(cells.size(), std::size_t(16));
    }
    for (std::size_t p = 0; p < 16; ++p) {
        for (std::size_t cell = 0; cell < 16; ++cell)
            QVERIFY2(seen[p][cell] > 0,
                     qPrintable(QStringLiteral("position %1 never in cell %2").arg(p + 1).arg(cell)));
    }
}

namespace {

// A click as the window makes it: a pair or a miss ends the turn, and every
// click ends with its card becoming the last one.
TurnOutcome play(TurnRules &rules, Card card)
{
    const TurnOutcome outcome = rules.click_covered_card(card);
    // The turn is ended before finish_click, the same order the window uses;
    // both_names_are_known_until_the_click_ends needs both names until end_turn.
    if (outcome != TurnOutcome::first_card)
        rules.end_turn();
    rules.finish_click();
    return outcome;
}

// Clicks each of the first count entries of card_table twice in a row, so every turn is a pair.
QList<Card> all_pairs(int count)
{
    QList<Card> clicks;
    for (int a = 0; a < count; ++a)
        clicks << card_table[std::size_t(a)].card << card_table[std::size_t(a)].card;
    return clicks;
}

} // namespace

// tries counts each finished turn, pair or miss; turn_clicks falls back to 0 when a turn ends;
// last_name is the card clicked last.
void TestMatchRules::turns_data()
{
    QTest::addColumn<QList<Card>>("clicks");
    QTest::addColumn<QList<TurnOutcome>>("outcomes");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("tries");
    QTest::addColumn<int>("turn_clicks");
    QTest::addColumn<std::optional<Card>>("last_name");

    using enum TurnOutcome;
    using enum Card;
    QTest::newRow("first card") << QList<Card>{tyrannosaurus} << QList{first_card} << 0 << 0 << 1
                                << std::optional(tyrannosaurus);
    QTest::newRow("pair") << QList<Card>{tyrannosaurus, tyrannosaurus} << QList{first_card, pair_found} << 1 << 1 << 0
                          << std::optional(tyrannosaurus);
    QTest::newRow("miss") << QList<Card>{tyrannosaurus, stegosaurus} << QList{first_card, pair_missed} << 0 << 1 << 0
                          << std::optional(stegosaurus);
    // The second stegosaurus opens a new turn; it is not paired with the stegosaurus of the turn
    // that missed.
    QTest::newRow("a first card never matches the turn before")
        << QList<Card>{tyrannosaurus, stegosaurus, stegosaurus, tyrannosaurus}
        << QList{first_card, pair_missed, first_card, pair_missed} << 0 << 2 << 0 << std::optional(tyrannosaurus);
    QTest::newRow("pair after a miss") << QList<Card>{tyrannosaurus, stegosaurus, avimimus, avimimus}
                                       << QList{first_card, pair_missed, first_card, pair_found} << 1 << 2 << 0
                                       << std::optional(avimimus);
    QList<TurnOutcome> seven;
    for (int pair = 0; pair < 7; ++pair)
        seven << first_card << pair_found;
    // Seven pairs stay pair_found. The eighth returns game_won instead, with score and tries both
    // 8.
    QTest::newRow("seven pairs") << all_pairs(7) << seven << 7 << 7 << 0 << std::optional(carnosaur);
    QTest::newRow("the eighth pair wins")
        << all_pairs(8) << (QList(seven) << first_card << game_won) << 8 << 8 << 0 << std::optional(avimimus);
}

void TestMatchRules::turns()
{
    QFETCH(QList<Card>, clicks);
    QFETCH(QList<TurnOutcome>, outcomes);

    TurnRules rules;
    QList<TurnOutcome> seen;
    for (Card card : clicks)
        seen << play(rules, card);
    QCOMPARE(seen, outcomes);
    QTEST(rules.score(), "score");
    QTEST(rules.tries(), "tries");
    QTEST(rules.turn_clicks(), "turn_clicks");
    QTEST(rules.last_name(), "last_name");
    // Once a click is finished no card name is held, whatever the outcome.
    QVERIFY(!rules.card_name());
}

// Rows show the tries count shows 99 then wraps to 0 on the next miss, while a pair at 99 may show
// 100; a miss after that wraps to 0 again.
void TestMatchRules::tries_bound_data()
{
    QTest::addColumn<int>("misses");
    QTest::addColumn<QList<Card>>("then");
    QTest::addColumn<int>("tries");

    using enum Card;
    QTest::newRow("99 misses") << 99 << QList<Card>{} << 99;
    QTest::newRow("a miss past 99 starts at 0") << 100 << QList<Card>{} << 0;
    QTest::newRow("and counts on from there") << 101 << QList<Card>{} << 1;
    QTest::newRow("a pair at 99 shows 100") << 99 << QList<Card>{tyrannosaurus, tyrannosaurus} << 100;
    QTest::newRow("a miss after 100 starts at 0")
        << 99 << QList<Card>{tyrannosaurus, tyrannosaurus, stegosaurus, avimimus} << 0;
}

void TestMatchRules::tries_bound()
{
    QFETCH(int, misses);
    QFETCH(QList<Card>, then);

    TurnRules rules;
    // Each miss is one turn of two different cards, adding one try.
    for (int miss = 0; miss < misses; ++miss) {
        play(rules, Card::tyrannosaurus);
        play(rules, Card::stegosaurus);
    }
    for (Card card : then)
        play(rules, card);
    QTEST(rules.tries(), "tries");
}

void TestMatchRules::both_names_are_known_until_the_click_ends()
{
    // A miss covers the cards of both names, so both must still be there
    // after the second card has been counted.
    TurnRules rules;
    play(rules, Card::tyrannosaurus);
    // Clicked directly rather than through play, so the state can be read before end_turn runs.
    QCOMPARE(rules.click_covered_card(Card::stegosaurus), TurnOutcome::pair_missed);
    QCOMPARE(rules.card_name(), std::optional(Card::stegosaurus));
    QCOMPARE(rules.last_name(), std::optional(Card::tyrannosaurus));
    QCOMPARE(rules.turn_clicks(), 2);
    rules.end_turn();
    rules.finish_click();
    QCOMPARE(rules.card_name(), std::optional<Card>());
    QCOMPARE(rules.last_name(), std::optional(Card::stegosaurus));
}

// A deal clears the counts and any half-finished turn, including the card turned just before it.
void TestMatchRules::new_deal_drops_the_turn()
{
    TurnRules rules;
    play(rules, Card::tyrannosaurus);
    play(rules, Card::tyrannosaurus);
    // Leaves stegosaurus open as the first card of an unfinished turn.
    play(rules, Card::stegosaurus);
    rules.new_deal();
    QCOMPARE(rules.score(), 0);
    QCOMPARE(rules.tries(), 0);
    QCOMPARE(rules.turn_clicks(), 0);
    QCOMPARE(rules.last_name(), std::optional<Card>());
    // The card turned before the deal is covered again: this one starts a turn.
    QCOMPARE(play(rules, Card::stegosaurus), TurnOutcome::first_card);
}

// No application object is made; the rules need no window.
QTEST_APPLESS_MAIN(TestMatchRules)
#include "tst_match_rules.moc"
