// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The fixed-width layout of a record of dino.txt. Everything that reads or
// writes the catalogue file takes its offsets and widths from here.

namespace brontolex {

struct FieldSpec
{
    std::string_view name;
    int offset; // from the first character of the record
    int width;
};

namespace field {
inline constexpr FieldSpec id{"id", 0, 2};
inline constexpr FieldSpec name{"name", 3, 18};
inline constexpr FieldSpec pronunciation{"pronunciation", 22, 21};
inline constexpr FieldSpec meaning{"meaning", 44, 20};
inline constexpr FieldSpec order{"order", 65, 18};
inline constexpr FieldSpec family{"family", 84, 18};
inline constexpr FieldSpec period_code{"period_code", 103, 2};
inline constexpr FieldSpec location{"location", 106, 22};
inline constexpr FieldSpec length_ft{"length_ft", 129, 2};
inline constexpr FieldSpec marker1_x{"marker1_x", 132, 3};
inline constexpr FieldSpec marker1_y{"marker1_y", 135, 3};
inline constexpr FieldSpec marker2_x{"marker2_x", 138, 3};
inline constexpr FieldSpec marker2_y{"marker2_y", 141, 3};
inline constexpr FieldSpec description{"description", 145, 263};
} // namespace field

// Every field in record order; the characters between them are separators.
inline constexpr std::array<FieldSpec, 14> record_fields{
    field::id,        field::name,        field::pronunciation, field::meaning,     field::order,
    field::family,    field::period_code, field::location,      field::length_ft,   field::marker1_x,
    field::marker1_y, field::marker2_x,   field::marker2_y,     field::description,
};

inline constexpr int record_length = 411;
inline constexpr int record_count = 45;
// Only this many characters of the file are ever read: the last record ends
// 168 characters into its description.
inline constexpr int catalogue_length = 18397;
// One past the last character of record 45 as the file lays it out.
inline constexpr int catalogue_end = record_length * record_count; // 18495

// 1-based position at which record r (1 to 45) begins.
constexpr int record_start(int r)
{
    return 1 + record_length * (r - 1);
}

static_assert(field::description.offset + field::description.width + 3 == record_length);
static_assert(record_start(record_count) + field::description.offset + 168 - 1 == catalogue_length);

} // namespace brontolex
