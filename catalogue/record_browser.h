// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/panel_tables.h"
#include "catalogue/record_layout.h"
#include "catalogue/species_media.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace brontolex {

// The species-list search compares this many leading characters of a name.
inline constexpr int search_key_length = 7;

// Where a search that finds no record leaves rec_start: one record length
// past the start of the last record.
inline constexpr int search_missed = catalogue_end + 1;

// The catalogue as the main window browses it: the text read at start-up and
// the cursor rec_start, the 1-based position at which the record on display
// begins. Fields are cut out of the text at rec_start and their offset.
class RecordBrowser
{
public:
    RecordBrowser() = default;
    // A freshly loaded catalogue stands on record 1.
    explicit RecordBrowser(QString catalogue_text);

    const QString &catalogue_text() const { return catalogue_text_; }
    int rec_start() const { return rec_start_; }
    // The record rec_start stands on, counting from 1; for messages.
    int record() const { return (rec_start_ - 1) / record_length + 1; }

    // The field of the current record; shorter or empty past the text's end.
    QString field(FieldSpec layout) const;

    // The left arrow: one record back, staying on record 1.
    void step_left();
    // The right arrow: one record on, from the last record back to the first.
    void step_right();
    // The species-list search: the first record whose name agrees with the
    // chosen entry in the first search_key_length characters. Without one,
    // rec_start ends at search_missed and the result is false.
    bool find(QStringView entry);

private:
    QString catalogue_text_;
    int rec_start_ = 0;
};

// The lookups of the record display and the fact panels. Each tries its table
// in order; a text matches only the same text, spaces and case included.

// The period caption for the caption " " + period code, if the period table
// has one.
std::optional<QString> period_caption(QStringView code_caption);
// The species' picture and sound by the record's two-character id.
const SpeciesMedia *species_media(QStringView id);
// The order and family panels' pictures by the caption of their fact label.
std::optional<QString> order_picture(QStringView order_caption);
std::optional<QString> family_picture(QStringView family_caption);
// The size panel's picture for a length in feet.
std::optional<QString> size_picture(double length_ft);
// The era button the time-line panel shows for a period caption.
std::optional<Era> era_of(QStringView time_caption);

} // namespace brontolex
