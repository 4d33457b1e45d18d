// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace brontolex::test {

// One record of a fixture catalogue, field by field. Each field is written at
// its offset and padded with spaces to its width (or cut to it).
struct FixtureRecord
{
    QByteArray id;
    QByteArray name;
    QByteArray pronunciation;
    QByteArray meaning;
    QByteArray order;
    QByteArray family;
    QByteArray period_code;
    QByteArray location;
    QByteArray length_ft;
    QByteArray marker1_x;
    QByteArray marker1_y;
    QByteArray marker2_x;
    QByteArray marker2_y;
    QByteArray description;
};

// A plausible record r (1 to 45): id "01".."45", name "Species 01"..., a
// period, a location, markers that differ from record to record.
FixtureRecord fixture_record(int r);

// The 411 bytes of a record: separators are spaces, the record ends in a
// space, a carriage return and a line feed.
QByteArray record_bytes(const FixtureRecord &record);

// The whole file: the 45 records, each built by fixture_record and then
// changed by `edit`, in record order.
template <typename Edit> QByteArray catalogue_bytes(Edit edit)
{
    QByteArray bytes;
    for (int r = 1; r <= 45; ++r) {
        FixtureRecord record = fixture_record(r);
        edit(r, record);
        bytes += record_bytes(record);
    }
    return bytes;
}

inline QByteArray catalogue_bytes()
{
    return catalogue_bytes([](int, FixtureRecord &) {});
}

} // namespace brontolex::test
