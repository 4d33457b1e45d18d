// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/record_browser.h"

#include "catalogue/catalogue.h"
#include "catalogue/lookup.h"
#include "catalogue/period_table.h"

namespace brontolex {

// The browser starts on the first record.
RecordBrowser::RecordBrowser(QString catalogue_text)
    : catalogue_text_(std::move(catalogue_text))
    , rec_start_(1)
{ }

QString RecordBrowser::field(FieldSpec layout) const
{
    return read_field(catalogue_text_, rec_start_, layout);
}

void RecordBrowser::step_left()
{
    // Stepping left from the first record stays there, while stepping right past catalogue_end
    // wraps round to the first record.
    rec_start_ -= record_length;
    if (rec_start_ < 1)
        rec_start_ = 1;
}

void RecordBrowser::step_right()
{
    rec_start_ += record_length;
    if (rec_start_ > catalogue_end)
        rec_start_ = 1;
}

bool RecordBrowser::find(QStringView entry)
{
    // Both sides are cut to search_key_length, so the first record whose name agrees in those
    // characters is the one found.
    const QStringView key = entry.left(search_key_length);
    // The loop moves rec_start_ itself, so a match leaves the found record current. Without a
    // match, rec_start_ ends past catalogue_end.
    for (rec_start_ = 1; rec_start_ <= catalogue_end; rec_start_ += record_length) {
        if (key == QStringView(field(field::name)).left(search_key_length))
            return true;
    }
    return false;
}

namespace {

std::optional<QString> picture_of(const auto &table, QStringView caption)
{
    // The match is exact, so a caption must carry its leading space and its trailing padding to
    // find its picture.
    if (const CaptionPicture *row = find_row(table, &CaptionPicture::caption, caption))
        return QString(latin1(row->picture));
    return std::nullopt;
}

} // namespace

std::optional<QString> period_caption(QStringView code_caption)
{
    // A code with no row, such as a middle Jurassic one, gives none, and look_up_period then
    // leaves the code shown.
    if (const PeriodRow *row = find_row(period_table, &PeriodRow::code_caption, code_caption))
        return QString(latin1(row->period_caption));
    return std::nullopt;
}

const SpeciesMedia *species_media(QStringView id)
{
    return find_row(species_media_table, &SpeciesMedia::id, id);
}

std::optional<QString> order_picture(QStringView order_caption)
{
    return picture_of(order_table, order_caption);
}

std::optional<QString> family_picture(QStringView family_caption)
{
    return picture_of(family_table, family_caption);
}

std::optional<QString> size_picture(double length_ft)
{
    // The first range that holds the length wins: 9 picks sp_proto.bmp and 11 picks sp_5to7.bmp. A
    // length in no range, such as 2.5 or 120, gives none.
    for (const SizeRange &row : size_table) {
        if (length_ft >= row.from && length_ft <= row.to)
            return QString(latin1(row.picture));
    }
    return std::nullopt;
}

std::optional<Era> era_of(QStringView time_caption)
{
    if (const TimeLineRow *row = find_row(time_line_table, &TimeLineRow::caption, time_caption))
        return row->era;
    return std::nullopt;
}

} // namespace brontolex
