// SPDX-License-Identifier: GPL-3.0-or-later
// The match window's suites, one process: the design state, deals and card
// backs; the turns and the end of a game; the failures that end the program.

#include <QApplication>

int run_match_window_tests(int argc, char **argv);
int run_match_turn_tests(int argc, char **argv);
int run_match_failure_tests(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed += run_match_window_tests(argc, argv);
    failed += run_match_turn_tests(argc, argv);
    failed += run_match_failure_tests(argc, argv);
    return failed;
}
