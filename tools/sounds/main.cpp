// SPDX-License-Identifier: GPL-3.0-or-later
#include "ambient.h"
#include "jingles.h"
#include "levels.h"
#include "speech.h"
#include "synth.h"
#include "wav_file.h"

#include "catalogue/catalogue.h"
#include "catalogue/lookup.h"
#include "catalogue/record_layout.h"
#include "catalogue/sound_tables.h"
#include "catalogue/species_media.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTextStream>

using namespace brontolex;
using namespace brontolex::sound;

namespace {

// Prints the message to standard error after the tool's name and returns 1, so main can hand its
// result straight back as the exit code.
int fail(const QString &message)
{
    QTextStream(stderr) << "make_sounds: " << message << '\n';
    return 1;
}

// Each species is spoken under the name the catalogue shows, looked up by
// the record's id, so a renamed species is spoken as it is now written.
std::optional<QHash<QString, QString>> names_by_id(const QDir &folder, QString *error)
{
    // With no text, nothing is returned and main prints whatever read_catalogue_text left in
    // *error.
    const auto text = read_catalogue_text(folder.filePath(QString::fromUtf16(catalogue_file_name)), error);
    if (!text)
        return std::nullopt;
    QHash<QString, QString> names;
    // Records are numbered from 1 through record_count. A later record with the same id replaces
    // an earlier one in the hash, and names are trimmed so surrounding spaces are not spoken.
    for (int r = 1; r <= record_count; ++r)
        names.insert(read_field(*text, record_start(r), field::id),
                     read_field(*text, record_start(r), field::name).trimmed());
    return names;
}

// The name, read as Latin-1, serves both in messages and as the written file's name. The signal
// gets its fades and silent tail here, before any level is chosen, so loudness is measured on the
// sound as it will be written.
Take take(std::string_view name, Layer layer, const Signal &signal)
{
    return {latin1(name), layer, with_ends(signal)};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // Index 0 is the program itself, so two entries mean exactly one folder was given.
    if (arguments.size() != 2)
        return fail(QStringLiteral("usage: make_sounds <program folder>"));
    const QDir folder(arguments.at(1));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder.path()))
        return fail(QStringLiteral("cannot make the folder %1").arg(folder.path()));

    QString error;
    const auto names = names_by_id(folder, &error);
    if (!names)
        return fail(error);
    const auto spellings = read_spoken_spellings(QStringLiteral(":/sounds/spoken_names.tsv"), &error);
    if (!spellings)
        return fail(error);

    // Every sound is made before any is written: the level of each depends
    // on all of them.
    std::vector<Take> takes;
    for (const SpeciesMedia &media : species_media_table) {
        const QString id = latin1(media.id);
        // value() gives an empty string for an id the catalogue lacks, which is treated the same
        // as a blank name.
        const QString name = names->value(id);
        if (name.isEmpty())
            return fail(QStringLiteral("the catalogue has no name for species %1").arg(id));
        // value falls back to the name itself, so a name missing from the spellings table is
        // spoken as written.
        const auto spoken = speak(spellings->value(name, name), &error);
        if (!spoken)
            return fail(error);
        takes.push_back(take(media.sound, Layer::front, *spoken));
    }
    // ambient_sound(k) makes the sound that is written under ambient_sounds[k].
    for (std::size_t k = 0; k < ambient_sounds.size(); ++k)
        takes.push_back(take(ambient_sounds[k], Layer::background, ambient_sound(k)));
    takes.push_back(take(pair_found_sound, Layer::front, pair_found_jingle()));
    takes.push_back(take(pair_missed_sound, Layer::front, pair_missed_jingle()));

    // One gain comes back per take, in the same order, so gains[k] belongs to takes[k] below.
    const auto levels = choose_levels(takes, &error);
    if (!levels)
        return fail(error);
    for (std::size_t k = 0; k < takes.size(); ++k) {
        // The first failed write ends the run; files already written stay in the folder.
        if (!write_wav_file(folder.filePath(takes[k].name), to_pcm(takes[k].sound, levels->gains[k]), &error))
            return fail(error);
    }
    return 0;
}
