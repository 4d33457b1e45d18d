// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/resource.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_HAVE_CALLGRIND 1
#endif

namespace brontolex::bench {

namespace {

long long realtime_ns()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

} // namespace

long peak_rss_kb()
{
    // The kernel's high-water mark of this program's own memory. getrusage's
    // ru_maxrss would do on its own only for a process its launcher kept
    // small: it keeps the peak of the process that called exec, so a child of
    // a big benchmark would report the benchmark's size.
    if (std::FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long peak = -1;
        while (peak < 0 && std::fgets(line, sizeof line, status))
            std::sscanf(line, "VmHWM: %ld kB", &peak);
        std::fclose(status);
        if (peak >= 0)
            return peak;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool FirstFrame::requested(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--first-frame") == 0)
            return true;
    }
    return false;
}

FirstFrame::FirstFrame(int argc, char *argv[], QWidget *window)
    : made_ns_(realtime_ns())
{
    if (requested(argc, argv))
        window->installEventFilter(this);
}

bool FirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the paint before the window draws it; the frame is
    // done once control is back in the event loop.
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, &FirstFrame::report_and_quit);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrame::report_and_quit()
{
    const long long now = realtime_ns();
#ifdef BENCH_HAVE_CALLGRIND
    CALLGRIND_DUMP_STATS_AT("first frame");
#endif
    long long from = made_ns_;
    if (const char *launch = std::getenv("BENCH_LAUNCH_NS"); launch && *launch)
        from = std::atoll(launch);
    std::printf("first_frame_ms=%.3f max_rss_kb=%ld\n", double(now - from) / 1e6, peak_rss_kb());
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace brontolex::bench
