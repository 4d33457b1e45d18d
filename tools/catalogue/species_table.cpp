// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/catalogue/species_table.h"

#include "catalogue/lookup.h"
#include "catalogue/panel_tables.h"
#include "catalogue/period_table.h"
#include "catalogue/record_layout.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <string_view>

using namespace Qt::StringLiterals;

namespace brontolex {

namespace {

// Positions here match column_names entry for entry, and so the order the header row must list;
// the notes column comes last so that it can be left off.
enum Column : int {
    column_id,
    column_name,
    column_pronunciation,
    column_meaning,
    column_order,
    column_family,
    column_period,
    column_location,
    column_length_ft,
    column_site1_lat,
    column_site1_lon,
    column_site2_lat,
    column_site2_lon,
    column_description,
    column_uncertain,
};

// The expected header is these names joined by tabs in this exact order.
constexpr std::array<std::string_view, 15> column_names{
    "id",        "name",      "pronunciation", "meaning",   "order",     "family",      "period",    "location",
    "length_ft", "site1_lat", "site1_lon",     "site2_lat", "site2_lon", "description", "uncertain",
};

// The panels find their pictures by a space and the whole padded field, so
// a caption that is not exactly one field wide could never be matched.
template <std::size_t n> constexpr bool captions_fit(const std::array<CaptionPicture, n> &table, FieldSpec layout)
{
    // Each caption must be one leading space plus exactly layout.width characters; for a width of
    // 10 that is 11 characters.
    return std::all_of(table.begin(), table.end(), [layout](const CaptionPicture &row) {
        return row.caption.size() == std::size_t(1 + layout.width) && row.caption.front() == ' ';
    });
}
// Checked at compile time, so a caption table that no longer fits its field stops the build.
static_assert(captions_fit(order_table, field::order));
static_assert(captions_fit(family_table, field::family));

// The species list finds a chosen name by its first characters only, so two
// names that begin alike would hide the later record from the list.
constexpr int species_list_key_length = 7;

// A caption without its leading space and its padding: what the table holds.
QString caption_value(std::string_view caption)
{
    // Drops the leading space and the padding; the result is what a table cell must equal exactly.
    return latin1(caption.substr(1)).trimmed();
}

template <typename Row, std::size_t n>
QStringList caption_values(const std::array<Row, n> &table, std::string_view Row::*caption)
{
    // Builds the allowed values afresh from whichever caption member is asked for, so one helper
    // serves both the caption tables and the period table.
    QStringList values;
    for (const Row &row : table)
        values.append(caption_value(row.*caption));
    return values;
}

QString column_title(int column)
{
    return latin1(column_names[column]);
}

QString header_line()
{
    QStringList names;
    for (std::string_view name : column_names)
        names.append(QString(latin1(name)));
    return names.join(u'\t');
}

QString two_digit_id(int record)
{
    // Zero-padded to at least two digits: 1 gives "01", 12 gives "12"; a third digit is not cut
    // off.
    return u"%1"_s.arg(record, 2, 10, QChar(u'0'));
}

bool is_printable_ascii(QChar c)
{
    // Space through tilde; tab, carriage return and every byte above 127 fail.
    return c.unicode() >= 0x20 && c.unicode() <= 0x7e;
}

bool ends_a_sentence(QStringView text)
{
    // Strips closing quotes and brackets first, so text ending in .) or ." still counts as ending
    // a sentence.
    while (!text.isEmpty() && (text.endsWith(u'\'') || text.endsWith(u'"') || text.endsWith(u')')))
        text.chop(1);
    return text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?');
}

// Reads one data row; its complaints go to the table's errors, each
// beginning with the row's place.
class RowReader
{
public:
    RowReader(const QString &place, const QStringList &cells, SpeciesTable &table)
        : place_(place)
        , cells_(cells)
        , table_(table)
    { }

    // value() gives an empty string for a column past the end instead of failing.
    QString cell(int column) const { return cells_.value(column); }

    void refuse(int column, const QString &why)
    {
        // Every complaint starts with the row's place and names the column by its header title.
        table_.errors.append(u"%1: field \"%2\" %3"_s.arg(place_, column_title(column), why));
    }

    // Every cell: printable ASCII only, no stray spaces at either end (they
    // would shift a field or spoil an exact caption), and filled in unless it
    // is the notes column.
    bool check_characters(int column)
    {
        const QString text = cell(column);
        // Finds the first offending character; the reported position is 1-based.
        const auto bad = std::find_if_not(text.cbegin(), text.cend(), is_printable_ascii);
        if (bad != text.cend()) {
            // Latin-1 decoding keeps each byte as one character, so the code shown is the byte
            // from the file.
            refuse(column, u"holds the byte 0x%1 at character %2: only printable ASCII can be written"_s
                               .arg(uint(bad->unicode()), 2, 16, QChar(u'0'))
                               .arg(bad - text.cbegin() + 1));
            return false;
        }
        if (text != text.trimmed()) {
            refuse(column, u"begins or ends with a space"_s);
            return false;
        }
        // Only the notes column may be blank.
        if (text.isEmpty() && column != column_uncertain) {
            refuse(column, u"is empty"_s);
            return false;
        }
        return true;
    }

    QString text(int column, FieldSpec layout)
    {
        const QString value = cell(column);
        // An overlong value is still returned; the error alone keeps the table from being written.
        if (value.size() > layout.width)
            refuse(column, u"is %1 characters, at most %2 fit"_s.arg(value.size()).arg(layout.width));
        return value;
    }

    template <typename Row, std::size_t n>
    QString one_of(int column, const std::array<Row, n> &table, std::string_view Row::*caption, const QString &what)
    {
        const QString value = cell(column);
        const QStringList allowed = caption_values(table, caption);
        // Exact, case-sensitive match against the captions with their padding removed.
        if (!allowed.contains(value))
            refuse(column, u"is \"%1\", not one of the %2 %3"_s.arg(value, what, allowed.join(u", "_s)));
        return value;
    }

    int length_ft()
    {
        // \A and \z anchor the whole cell: "7" and "42" pass, while "007", "-1" and "7.5" are
        // refused.
        static const QRegularExpression whole_feet(u"\\A\\d{1,2}\\z"_s);
        const QString value = cell(column_length_ft);
        if (!whole_feet.match(value).hasMatch()) {
            refuse(column_length_ft, u"is \"%1\", not a whole number of feet from 0 to 99"_s.arg(value));
            // Returns 0 after refusing, so the row stays filled while the error blocks writing.
            return 0;
        }
        return value.toInt();
    }

    qint64 degrees(int column, int limit, const QString &what)
    {
        const QString value = cell(column);
        const std::optional<qint64> degrees = parse_microdegrees(value);
        // Bounds are inclusive, so exactly -limit and limit degrees are accepted.
        if (!degrees || *degrees < -limit * microdegrees_per_degree || *degrees > limit * microdegrees_per_degree) {
            refuse(column, u"is \"%1\", not a %2 in decimal degrees from -%3 to %3 (at most 6 decimals)"_s.arg(
                               value, what, QString::number(limit)));
            return 0;
        }
        return *degrees;
    }

    FossilSite site(int latitude_column, int longitude_column)
    {
        // A braced initializer evaluates left to right, so a bad latitude is reported before a bad
        // longitude.
        return {degrees(latitude_column, 90, u"latitude"_s), degrees(longitude_column, 180, u"longitude"_s)};
    }

private:
    QString place_;
    QStringList cells_;
    SpeciesTable &table_;
};

} // namespace

int shown_description_length(int record)
{
    // The program reads the catalogue only up to catalogue_length, which ends
    // inside the last record's description.
    const int last_record_shown = catalogue_length - (record_start(record_count) - 1) - field::description.offset;
    // Every record but the last shows its whole description field; the last shows only the
    // characters between its description's offset and catalogue_length.
    return record == record_count ? last_record_shown : field::description.width;
}

SpeciesTable read_species_table(QByteArrayView source, const QString &source_name)
{
    SpeciesTable table;
    // Latin-1 keeps one character per byte, so a stray byte above 127 is
    // still there to be named rather than folded into some other character.
    const QStringList lines = QString::fromLatin1(source).split(u'\n');
    const QString expected_header = header_line();
    bool header_seen = false;
    // By index, not pointer: the rows vector grows while it is read.
    QHash<QString, int> row_by_key;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Blank lines, lines of only whitespace and # comment lines are skipped both before and
        // after the header.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        // 1-based for messages; skipped lines still count, so numbers match the file.
        const int line_number = int(i) + 1;
        if (!header_seen) {
            header_seen = true;
            // The first line that is not skipped must match exactly; otherwise reading stops at
            // once and no rows are returned.
            if (line != expected_header) {
                // A copy, because replace changes the string it is called on.
                QString columns = expected_header;
                table.errors.append(u"%1:%2: the header row must name the columns %3"_s.arg(
                    source_name, QString::number(line_number), columns.replace(u'\t', u", "_s)));
                return table;
            }
            continue;
        }

        // When a row has exactly one cell fewer than there are columns, an empty notes cell is
        // added; any other count is refused below.
        QStringList cells = line.split(u'\t');
        // The notes column is last and may be left off altogether.
        if (cells.size() == int(column_names.size()) - 1)
            cells.append(QString());
        // Refused rows are pushed as well, so the record number follows the row's position and the
        // id check stays in step.
        const int record = int(table.rows.size()) + 1;
        const QString name = cells.value(column_name);
        const QString place = u"%1:%2: %3 %4"_s.arg(source_name, QString::number(line_number), cells.value(column_id),
                                                    name.isEmpty() ? u"(no name)"_s : name);
        SpeciesRow row;
        row.line = line_number;
        if (cells.size() != int(column_names.size())) {
            table.errors.append(u"%1: has %2 tab-separated columns, expected %3"_s.arg(
                place, QString::number(cells.size()), QString::number(column_names.size())));
            // Kept with an empty id so later records keep their numbers and the final count stays
            // right.
            table.rows.push_back(row);
            continue;
        }

        RowReader reader(place, cells, table);
        bool characters_ok = true;
        for (int column = 0; column < int(column_names.size()); ++column)
            characters_ok = reader.check_characters(column) && characters_ok;
        if (!characters_ok) {
            table.rows.push_back(row);
            continue;
        }

        row.id = cells[column_id];
        // The id must equal the row's position: the third data row must be "03".
        if (row.id != two_digit_id(record))
            reader.refuse(column_id, u"is \"%1\", expected \"%2\": the rows must be 01 to %3 in order"_s.arg(
                                         row.id, two_digit_id(record), QString::number(record_count)));
        row.name = reader.text(column_name, field::name);
        row.pronunciation = reader.text(column_pronunciation, field::pronunciation);
        row.meaning = reader.text(column_meaning, field::meaning);
        row.order = reader.one_of(column_order, order_table, &CaptionPicture::caption, u"orders"_s);
        row.family = reader.one_of(column_family, family_table, &CaptionPicture::caption, u"families"_s);
        row.period_code = reader.one_of(column_period, period_table, &PeriodRow::code_caption, u"period codes"_s);
        row.location = reader.text(column_location, field::location);
        row.length_ft = reader.length_ft();
        row.site1 = reader.site(column_site1_lat, column_site1_lon);
        row.site2 = reader.site(column_site2_lat, column_site2_lon);
        // The markers start where the sites project, and may later be moved onto land.
        row.marker1 = marker_position(row.site1);
        row.marker2 = marker_position(row.site2);
        row.description = reader.text(column_description, field::description);
        row.uncertain = cells[column_uncertain];

        // A key of seven characters: "Tyrannosaurus" and "Tyrannotitan" would both give "Tyranno"
        // and clash.
        const QString key = row.name.left(species_list_key_length);
        if (const auto earlier = row_by_key.constFind(key); earlier != row_by_key.cend()) {
            const SpeciesRow &other = table.rows[*earlier];
            reader.refuse(column_name, u"begins with the same %1 characters as row %2 %3: the species list "
                                       u"could not tell them apart"_s.arg(QString::number(species_list_key_length),
                                                                          other.id, other.name));
        } else {
            // Only the first row with a key is recorded, so every later clash names that first
            // row.
            row_by_key.insert(key, int(table.rows.size()));
        }

        const int shown = shown_description_length(record);
        // Only the part that is shown, trimmed, is tested; a long description cut mid-sentence
        // earns a warning, not an error.
        if (!ends_a_sentence(QStringView(row.description).left(shown).trimmed()))
            table.warnings.append(u"%1: only the first %2 characters of this description are shown, and they "
                                  u"do not end a sentence"_s.arg(place, QString::number(shown)));
        // Pushed even when the reader refused fields; the errors alone block writing.
        table.rows.push_back(row);
    }

    // No header means every line was blank or a comment.
    if (!header_seen)
        table.errors.append(u"%1: holds no header row and no species"_s.arg(source_name));
    else if (table.rows.size() != std::size_t(record_count))
        table.errors.append(u"%1: holds %2 species rows, the catalogue has exactly %3 records"_s.arg(
            source_name, QString::number(table.rows.size()), QString::number(record_count)));
    return table;
}

} // namespace brontolex
