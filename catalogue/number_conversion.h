// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <optional>

namespace brontolex {

// The strict conversion used for the map-marker fields: optional spaces, an
// optional sign, decimal digits, optional spaces. Anything else, an empty
// field and a field of spaces only included, is no number.
std::optional<int> strict_number(QStringView text);

} // namespace brontolex

namespace brontolex {

// The lenient conversion used for the length in feet: leading blanks are
// skipped, then an optional sign, digits and an optional decimal point with
// digits are read up to the first character that cannot continue the
// number. Text that does not begin with a number, a blank field included,
// gives 0.
double lenient_number(QStringView text);

} // namespace brontolex
