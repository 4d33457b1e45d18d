// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace brontolex::bench {

// With --first-frame on the command line, ends the run right after the first
// paint of the watched window and prints one line for scripts/bench.sh:
//
//   first_frame_ms=<ms> max_rss_kb=<kB>
//
// The time counts from the launch the script wrote into BENCH_LAUNCH_NS
// (CLOCK_REALTIME nanoseconds), so loading the libraries counts too; without
// it, from the moment this object was made. Under callgrind the counts up to
// this point go to a dump of their own, so the script reads the instructions
// to the first frame, not those of the tear-down after it.
class FirstFrame : public QObject
{
public:
    static bool requested(int argc, char *argv[]);

    // Watches `window` if the run asked for it; otherwise does nothing.
    FirstFrame(int argc, char *argv[], QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report_and_quit();

    long long made_ns_ = 0;
    bool painted_ = false;
};

// The peak resident memory of this program so far, in kB.
long peak_rss_kb();

} // namespace brontolex::bench
