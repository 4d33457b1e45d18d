// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/catalogue/catalogue_writer.h"

#include "catalogue/record_layout.h"

namespace brontolex {

namespace {

// The record's last three characters, after the description.
constexpr int line_end_offset = field::description.offset + field::description.width;
// The record ends with the description, one space, then CR LF; a change to record_layout must keep
// that shape or this fails to compile.
static_assert(line_end_offset + 3 == record_length);

// Only text.size() bytes are replaced, so the rest of the field keeps the record's initial spaces;
// the width check is a debug-only assert, and the text goes out as Latin-1.
void put_text(QByteArray &record, FieldSpec layout, const QString &text)
{
    Q_ASSERT_X(text.size() <= layout.width, "catalogue_record", "a field wider than the layout");
    record.replace(layout.offset, text.size(), text.toLatin1());
}

// Numbers stand right-aligned, as the program reads them with leading spaces.
void put_number(QByteArray &record, FieldSpec layout, int number)
{
    // For example, 12 in a field of width 4 becomes "  12".
    put_text(record, layout, QString::number(number).rightJustified(layout.width, u' '));
}

} // namespace

QByteArray catalogue_record(const SpeciesRow &row)
{
    // Filling with spaces first pads every field and leaves the byte at line_end_offset as the
    // space before CR LF.
    QByteArray record(record_length, ' ');
    put_text(record, field::id, row.id);
    put_text(record, field::name, row.name);
    put_text(record, field::pronunciation, row.pronunciation);
    put_text(record, field::meaning, row.meaning);
    put_text(record, field::order, row.order);
    put_text(record, field::family, row.family);
    put_text(record, field::period_code, row.period_code);
    put_text(record, field::location, row.location);
    put_number(record, field::length_ft, row.length_ft);
    put_number(record, field::marker1_x, row.marker1.x);
    put_number(record, field::marker1_y, row.marker1.y);
    put_number(record, field::marker2_x, row.marker2.x);
    put_number(record, field::marker2_y, row.marker2.y);
    put_text(record, field::description, row.description);
    record[line_end_offset + 1] = '\r';
    record[line_end_offset + 2] = '\n';
    return record;
}

QByteArray catalogue_file_bytes(const std::vector<SpeciesRow> &rows)
{
    QByteArray bytes;
    // Each record is exactly record_length bytes, so one reservation covers the whole file.
    bytes.reserve(qsizetype(rows.size()) * record_length);
    for (const SpeciesRow &row : rows)
        bytes += catalogue_record(row);
    return bytes;
}

} // namespace brontolex
