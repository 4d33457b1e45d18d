#include "catalogue/number_conversion.h"

namespace brontolex {

std::optional<int> strict_number(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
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
        if (value > 1'000'000'000)
            return std::nullopt;
        ++i;
    }
    if (i == first_digit)
        return std::nullopt;
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        return std::nullopt;
    return static_cast<int>(negative ? -value : value);
}

} // namespace brontolex
