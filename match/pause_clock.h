// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace brontolex {

// The monotonic clock the match window's one-second pause is measured on.
// The window keeps its own unless a test hands in one it can step.
class PauseClock
{
public:
    virtual ~PauseClock() = default;
    virtual qint64 milliseconds() = 0;
};

} // namespace brontolex
