// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth.h"

#include <QHash>
#include <QString>

#include <optional>

// Species names spoken by espeak-ng, slowly and clearly enough for a child.

namespace brontolex::sound {

// The spellings that make espeak-ng say a name right, from the table kept
// beside this generator (name, tab, what to say). A name missing from the
// table is spoken as written.
std::optional<QHash<QString, QString>> read_spoken_spellings(const QString &path, QString *error);

// The words as espeak-ng says them, trimmed of its leading and trailing
// silence; not yet levelled nor given its tail.
std::optional<Signal> speak(const QString &words, QString *error);

} // namespace brontolex::sound
