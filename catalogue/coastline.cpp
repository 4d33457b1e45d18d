// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/coastline.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace brontolex {

std::optional<std::vector<CoastlineRing>> read_coastline(QByteArrayView source, const QString &source_name,
                                                         QString *error)
{
    std::vector<CoastlineRing> rings;
    CoastlineRing ring;
    // A block of fewer than three places encloses no area and is dropped without an error. The
    // ring is cleared either way, so the next block starts empty.
    const auto finish_ring = [&rings, &ring] {
        if (ring.size() >= 3)
            rings.push_back(ring);
        ring.clear();
    };
    // fromLatin1 turns each byte into one character. Splitting on '\n' leaves the '\r' of a CRLF
    // line, and trimmed() below removes it.
    const QStringList lines = QString::fromLatin1(source).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Trimming comes first, so an indented '#' is also a comment. Comment lines do not end a
        // ring; only blank lines do.
        if (line.startsWith(u'#'))
            continue;
        if (line.isEmpty()) {
            finish_ring();
            continue;
        }
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        bool longitude_ok = false;
        bool latitude_ok = false;
        // value() gives an empty string for a missing field, so its conversion fails and the line
        // is rejected instead of being read out of range.
        const double longitude = fields.value(0).toDouble(&longitude_ok);
        const double latitude = fields.value(1).toDouble(&latitude_ok);
        if (fields.size() != 2 || !longitude_ok || !latitude_ok || longitude < -180 || longitude > 180 || latitude < -90
            || latitude > 90) {
            *error = u"%1:%2: expected \"longitude latitude\", found \"%3\""_s.arg(source_name, QString::number(i + 1),
                                                                                   line);
            return std::nullopt;
        }
        ring.push_back(QPointF(longitude, latitude));
    }
    // The last block needs no blank line after it to count as a ring.
    finish_ring();
    if (rings.empty()) {
        *error = u"%1: holds no coastline"_s.arg(source_name);
        return std::nullopt;
    }
    return rings;
}

} // namespace brontolex
