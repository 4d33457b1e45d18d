// SPDX-License-Identifier: GPL-3.0-or-later
// What a player does most, timed on the real program folder: a record shown
// by the right arrow (picture included), each fact panel opened over a real
// record, a deal in an open match window; and the program's peak memory at
// its first frame beside the three floor programs. Prints medians over repeated
// runs; scripts/bench.sh runs it with the start-up figures.
//
//   bench_brontolex [--rounds N] [--only display|panels|deal|memory]
//
// (QT_QPA_PLATFORM=offscreen for headless; --only keeps a callgrind run of
// one part short.)
//
// Each timing is given twice: the handler alone, and the handler with the
// frame it causes painted (the posted updates processed).

#include "browser/main_window.h"
#include "browser/main_window_controller.h"
#include "browser/program.h"
#include "match/match_window.h"
#include "toolkit/picture_button.h"

#include "silent_wave_backend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace brontolex;

namespace {

constexpr int records_in_catalogue = 45;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The wall time decides; the thread's processor time beside it shows how
// much of a slow median was other work on a busy machine.
void print_row(const QString &what, const std::vector<double> &ms, const std::vector<double> &cpu_ms,
               double goal_ms = 0)
{
    const auto [low, high] = std::minmax_element(ms.begin(), ms.end());
    const double middle = median(ms);
    QString verdict;
    if (goal_ms > 0)
        verdict = middle <= goal_ms ? u"goal <= %1 ms: met"_s.arg(goal_ms) : u"goal <= %1 ms: MISSED"_s.arg(goal_ms);
    std::printf("%-44s %9.3f ms  cpu %7.3f ms  (n=%zu, %.3f..%.3f) %s\n", qPrintable(what), middle, median(cpu_ms),
                ms.size(), *low, *high, qPrintable(verdict));
}

double thread_cpu_ms()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Times `step` and then the frame it leads to, in milliseconds.
struct Timing
{
    std::vector<double> handler;
    std::vector<double> with_frame;
    std::vector<double> handler_cpu;
    std::vector<double> with_frame_cpu;

    void take(const std::function<void()> &step)
    {
        QElapsedTimer clock;
        const double cpu_start = thread_cpu_ms();
        clock.start();
        step();
        const qint64 handled = clock.nsecsElapsed();
        const double cpu_handled = thread_cpu_ms();
        QApplication::processEvents();
        const qint64 painted = clock.nsecsElapsed();
        const double cpu_painted = thread_cpu_ms();
        handler.push_back(double(handled) / 1e6);
        with_frame.push_back(double(painted) / 1e6);
        handler_cpu.push_back(cpu_handled - cpu_start);
        with_frame_cpu.push_back(cpu_painted - cpu_start);
    }

    void print(const QString &what, double goal_ms = 0) const
    {
        print_row(what, handler, handler_cpu, goal_ms);
        print_row(what + u" with its frame"_s, with_frame, with_frame_cpu, goal_ms);
    }
};

std::unique_ptr<Program> start_silent()
{
    Program::Seams seams;
    // The benchmark listens to nothing: the sound has benchmarks of its own.
    seams.audio = std::make_unique<test::SilentWaveBackend>();
    auto program = start_program(QStringLiteral(BRONTOLEX_PROGRAM_DIR), std::move(seams));
    if (!QTest::qWaitForWindowExposed(program->main_window()))
        qFatal("The main window never showed.");
    QApplication::processEvents();
    return program;
}

void bench_record_display(Program &program, int rounds)
{
    const MainWindowControls &c = program.main_window()->controls();
    Timing display;
    // One turn through the catalogue first, so every file has been read once
    // and the figures do not depend on what else the disk was doing.
    for (int i = 0; i < records_in_catalogue; ++i) {
        c.next_button->click();
        QApplication::processEvents();
    }
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < records_in_catalogue; ++i)
            display.take([&] { c.next_button->click(); });
    }
    display.print(u"record display (right arrow)"_s, 2);

    // The description painted again with its text unchanged, as when a
    // window that covered it goes away: what each such paint costs.
    Timing repaint;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < records_in_catalogue; ++i) {
            c.next_button->click();
            QApplication::processEvents();
            repaint.take([&] { c.description->repaint(); });
        }
    }
    print_row(u"description repainted, text unchanged"_s, repaint.handler, repaint.handler_cpu);
}

void bench_fact_panels(Program &program, int rounds)
{
    const MainWindowControls &c = program.main_window()->controls();
    const std::array<std::pair<QString, PictureButton *>, 5> panels{{
        {u"order"_s, c.order_button},
        {u"family"_s, c.family_button},
        {u"size"_s, c.size_button},
        {u"time"_s, c.time_button},
        {u"where"_s, c.where_button},
    }};
    for (const auto &[name, button] : panels) {
        Timing opening;
        for (int round = 0; round < rounds + 1; ++round) {
            for (int i = 0; i < records_in_catalogue; ++i) {
                c.next_button->click();
                QApplication::processEvents();
                if (round == 0) {
                    // the turn that reads every file once
                    button->click();
                    QApplication::processEvents();
                    continue;
                }
                opening.take([&] { button->click(); });
            }
        }
        opening.print(u"%1 panel opened"_s.arg(name));
    }
    program.main_controller().hide_panels();
}

void bench_deal(Program &program, int rounds)
{
    program.play_match();
    MatchWindow *match = program.match_window();
    if (!QTest::qWaitForWindowExposed(match))
        qFatal("The match window never showed.");
    Timing deal;
    match->deal_cards();
    QApplication::processEvents();
    for (int i = 0; i < rounds * 20 + 1; ++i)
        deal.take([&] { match->deal_cards(); });
    deal.print(u"deal (match window open)"_s);
    match->close();
}

// The peak memory of a program run to its first frame, median over runs.
double peak_rss_mb(const QString &program, int runs)
{
    std::vector<double> peaks;
    const QRegularExpression report(u"max_rss_kb=(\\d+)"_s);
    for (int run = 0; run < runs; ++run) {
        QProcess process;
        process.start(program, {u"--first-frame"_s});
        if (!process.waitForFinished(60'000))
            qFatal("%s did not end after its first frame.", qPrintable(program));
        const QRegularExpressionMatch found = report.match(QString::fromLatin1(process.readAllStandardOutput()));
        if (!found.hasMatch())
            qFatal("%s reported no peak memory.", qPrintable(program));
        peaks.push_back(found.captured(1).toDouble() / 1024);
    }
    return median(peaks);
}

void bench_memory(int runs)
{
    const double bare = peak_rss_mb(QStringLiteral(FLOOR_BARE), runs);
    const double label = peak_rss_mb(QStringLiteral(FLOOR_LABEL), runs);
    const double design = peak_rss_mb(QStringLiteral(FLOOR_DESIGN), runs);
    const double program = peak_rss_mb(QStringLiteral(BENCH_BRONTOLEX_START), runs);
    std::printf("%-44s %9.1f MB  (median of %d runs)\n", "peak RSS at first frame: floor_bare", bare, runs);
    std::printf("%-44s %9.1f MB  (+%.1f MB)\n", "peak RSS at first frame: floor_label", label, label - bare);
    std::printf("%-44s %9.1f MB  (+%.1f MB)\n", "peak RSS at first frame: floor_design", design, design - bare);
    std::printf("%-44s %9.1f MB  (+%.1f MB) goal <= +15 MB: %s\n", "peak RSS at first frame: program", program,
                program - bare, program - bare <= 15 ? "met" : "MISSED");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int rounds = 5;
    const QStringList arguments = QApplication::arguments();
    if (const qsizetype at = arguments.indexOf(u"--rounds"_s); at >= 0 && at + 1 < arguments.size())
        rounds = std::max(1, arguments[at + 1].toInt());

    QString only;
    if (const qsizetype at = arguments.indexOf(u"--only"_s); at >= 0 && at + 1 < arguments.size())
        only = arguments[at + 1];
    const auto wanted = [&only](QStringView part) { return only.isEmpty() || only == part; };

    if (wanted(u"display") || wanted(u"panels") || wanted(u"deal")) {
        const auto program = start_silent();
        if (wanted(u"display"))
            bench_record_display(*program, rounds);
        if (wanted(u"panels"))
            bench_fact_panels(*program, rounds);
        if (wanted(u"deal"))
            bench_deal(*program, rounds);
    }
    if (wanted(u"memory"))
        bench_memory(rounds);
    return 0;
}
