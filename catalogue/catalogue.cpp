// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"

#include "catalogue/windows1252.h"

#include <QFile>

namespace brontolex {

// Reading either stops with no text or returns the whole text, so a caller never sees part of a
// catalogue; *error is written only on failure.
std::optional<QString> read_catalogue_text(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The catalogue %1 cannot be opened: %2.").arg(path, file.errorString());
        return std::nullopt;
    }
    // read() takes at most catalogue_length bytes, so anything stored after that point in a longer
    // file is ignored.
    const QByteArray bytes = file.read(catalogue_length);
    if (bytes.size() < catalogue_length) {
        *error = QStringLiteral("The catalogue %1 holds only %2 characters; it needs %3.")
                     .arg(path)
                     .arg(bytes.size())
                     .arg(catalogue_length);
        return std::nullopt;
    }
    return from_windows1252(bytes);
}

QString read_field(const QString &catalogue_text, int rec_start, FieldSpec field)
{
    // rec_start is 1-based, so it is made 0-based before the field's offset is added. A start
    // outside the text gives an empty field, and mid() shortens a field that runs past the end.
    const qsizetype from = qsizetype(rec_start) - 1 + field.offset;
    if (from < 0 || from >= catalogue_text.size())
        return QString();
    return catalogue_text.mid(from, field.width);
}

QStringList catalogue_names(const QString &catalogue_text)
{
    QStringList names;
    names.reserve(record_count);
    for (int r = 1; r <= record_count; ++r)
        names.append(read_field(catalogue_text, record_start(r), field::name));
    return names;
}

bool species_list_less(const QString &a, const QString &b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    // The case-blind comparison decides first. Only entries that differ in case alone fall back to
    // the exact comparison: "Abc" against "abc" compares equal when folded, then 'A' (0x41) sorts
    // before 'a' (0x61).
    return folded != 0 ? folded < 0 : a < b;
}

} // namespace brontolex
