// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/number_conversion.h"

namespace brontolex {

std::optional<int> strict_number(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only spaces are skipped here; a tab makes the text no number.
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const qsizetype first_digit = i;
    long long value = 0;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        value = value * 10 + (text[i].unicode() - u'0');
        // Capping the value at 1,000,000,000 keeps the sum from overflowing and makes the final
        // int cast always fit: "1000000001" is no number, and "-1000000000" gives -1000000000.
        if (value > 1'000'000'000)
            return std::nullopt;
        ++i;
    }
    // This rejects a lone sign, an empty field and a field of spaces only.
    if (i == first_digit)
        return std::nullopt;
    while (i < n && text[i] == u' ')
        ++i;
    // Anything after the trailing spaces, as in "12a" or "1 2", makes the whole field no number.
    if (i != n)
        return std::nullopt;
    return static_cast<int>(negative ? -value : value);
}

} // namespace brontolex

namespace brontolex {

double lenient_number(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Unlike strict_number, tabs are skipped as well as spaces.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    double sign = 1;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        sign = text[i] == u'-' ? -1 : 1;
        ++i;
    }
    const auto is_digit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    double value = 0;
    while (is_digit(i)) {
        value = value * 10 + (text[i].unicode() - u'0');
        ++i;
    }
    // Digits after the point are added at falling scales: "3.75" gives 3 + 0.7 + 0.05. ".5" gives
    // 0.5, and "12 ft" stops at the space and gives 12.
    if (i < n && text[i] == u'.') {
        double scale = 0.1;
        for (++i; is_digit(i); ++i, scale /= 10)
            value += (text[i].unicode() - u'0') * scale;
    }
    return sign * value;
}

} // namespace brontolex
