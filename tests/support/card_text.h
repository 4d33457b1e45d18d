// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/cards.h"

#include <QByteArray>

#include <optional>

// How QCOMPARE shows a card when it fails: by its card array's design name.
// Found by argument-dependent lookup, so it sits in the card's namespace.

namespace brontolex {

inline char *toString(Card card)
{
    const std::string_view name = card_row(card).name;
    return qstrdup(QByteArray(name.data(), qsizetype(name.size())).constData());
}

inline char *toString(const std::optional<Card> &card)
{
    return card ? toString(*card) : qstrdup("no card");
}

} // namespace brontolex
