#pragma once

#include <QStringView>

#include <optional>

namespace brontolex {

// The strict conversion used for the map-marker fields: optional spaces, an
// optional sign, decimal digits, optional spaces. Anything else, an empty
// field and a field of spaces only included, is no number.
std::optional<int> strict_number(QStringView text);

} // namespace brontolex
