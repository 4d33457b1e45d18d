// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <array>
#include <string_view>

namespace brontolex {

inline QLatin1StringView latin1(std::string_view text)
{
    return QLatin1StringView(text.data(), qsizetype(text.size()));
}

// The program's lookup rule: rows are tried in their order and a text key
// matches only the same text character for character, spaces and case
// included. The first match wins; no match gives nullptr.
template <typename Row, std::size_t N>
const Row *find_row(const std::array<Row, N> &table, std::string_view Row::*key, QStringView text)
{
    for (const Row &row : table) {
        if (text == latin1(row.*key))
            return &row;
    }
    return nullptr;
}

} // namespace brontolex
