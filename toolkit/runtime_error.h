// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace brontolex {

// The report of a failure the program cannot go on from: a missing or short
// catalogue, a picture that cannot be read, a map position that is no number.
// Leaves the program's windows in sight but disabled, so the report sits over
// what the player was looking at and no handler goes on; prints the sentence
// on standard error, shows it in a modal message box captioned "Brontolex"
// and ends the program with exit status 1.
[[noreturn]] void report_runtime_error(const QString &what);

} // namespace brontolex
