// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue_fixture.h"

#include "catalogue/record_layout.h"

namespace brontolex::test {

// Derives every field from the two-digit form of r; for r = 7: id "07", name "Dino 07", order
// SAURISCHIA because 7 is odd, length " 7", markers (407, 27) and (507, 67).
FixtureRecord fixture_record(int r)
{
    const QByteArray n = QByteArray::number(r).rightJustified(2, '0');
    FixtureRecord record;
    record.id = n;
    record.name = "Dino " + n; // the first 7 characters tell them apart
    record.pronunciation = "SPEE-sheez " + n;
    record.meaning = "meaning " + n;
    record.order = r % 2 ? "SAURISCHIA" : "ORNITHISCHIA";
    record.family = "CARNOSAURS";
    record.period_code = "LJ";
    record.location = "Place " + n;
    record.length_ft = QByteArray::number(r).rightJustified(2, ' ');
    // Right-justified to three characters; for r from 1 to 45 every marker value has three digits
    // or fewer.
    record.marker1_x = QByteArray::number(400 + r).rightJustified(3, ' ');
    record.marker1_y = QByteArray::number(20 + r).rightJustified(3, ' ');
    record.marker2_x = QByteArray::number(500 + r).rightJustified(3, ' ');
    record.marker2_y = QByteArray::number(60 + r).rightJustified(3, ' ');
    record.description = "Description of species " + n + ".";
    return record;
}

QByteArray record_bytes(const FixtureRecord &record)
{
    // Starts as all spaces, so the gaps between fields stay spaces.
    QByteArray bytes(record_length, ' ');
    const auto put = [&](FieldSpec layout, const QByteArray &value) {
        // Pads or cuts each value to exactly its field width, so replace never changes the length
        // and the record stays record_length bytes.
        bytes.replace(layout.offset, layout.width, value.leftJustified(layout.width, ' ', true));
    };
    put(field::id, record.id);
    put(field::name, record.name);
    put(field::pronunciation, record.pronunciation);
    put(field::meaning, record.meaning);
    put(field::order, record.order);
    put(field::family, record.family);
    put(field::period_code, record.period_code);
    put(field::location, record.location);
    put(field::length_ft, record.length_ft);
    put(field::marker1_x, record.marker1_x);
    put(field::marker1_y, record.marker1_y);
    put(field::marker2_x, record.marker2_x);
    put(field::marker2_y, record.marker2_y);
    put(field::description, record.description);
    // Written after the fields, so a field reaching the last two bytes would be overwritten by the
    // CR LF.
    bytes[record_length - 2] = '\r';
    bytes[record_length - 1] = '\n';
    return bytes;
}

} // namespace brontolex::test
