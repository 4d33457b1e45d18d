#pragma once

#include <QString>

namespace brontolex {

// The report of a failure the program cannot go on from: a missing or short
// catalogue, a picture that cannot be read, a map position that is no number.
// Hides the program's windows (so nothing half-drawn stays on screen), prints
// the sentence on standard error, shows it in a modal message box captioned
// "Brontolex" and ends the program with exit status 1.
[[noreturn]] void report_runtime_error(const QString &what);

} // namespace brontolex
