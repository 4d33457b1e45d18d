// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_folder.h"

#include "catalogue/lookup.h"
#include "catalogue/panel_tables.h"
#include "catalogue/species_media.h"

#include <QFile>
#include <QImage>

namespace brontolex::test {

ProgramFolder::ProgramFolder()
{
    // QTemporaryDir makes its folder when it is built, and every write below assumes that folder
    // exists, so a debug build stops here rather than at the first fixture.
    Q_ASSERT(dir_.isValid());
}

void ProgramFolder::write(const QString &name, const QByteArray &bytes)
{
    QFile file(dir_.filePath(name));
    // A short write fails just as a failed open does, so a test never goes on to read a
    // half-written fixture; qFatal ends the whole run.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(name));
}

void ProgramFolder::remove(const QString &name)
{
    // The result is ignored, so removing a name that is not there does nothing.
    QFile::remove(dir_.filePath(name));
}

QSize ProgramFolder::picture_size(const QString &picture)
{
    for (std::size_t i = 0; i < species_media_table.size(); ++i) {
        // Widths follow the row index at a fixed height of 12, so row 0's picture is 20 x 12 and
        // row 3's is 23 x 12. If two rows name the same file, the first row's size is returned; a
        // name no row holds gives an invalid QSize.
        if (picture == latin1(species_media_table[i].picture))
            return QSize(20 + int(i), 12);
    }
    return {};
}

namespace {

// Every panel picture with its fixture size: a little narrower than the
// design box it shows in, one pixel less for each row further down its
// table, so that a test can tell which row picked it and whether the box
// still has its design size.
template <typename Visit> void for_each_panel_picture(Visit visit)
{
    // Order rows run 368 x 264, 367 x 264 and so on. Each table has its own height and the
    // time-line picture has its own size, so a size points back to a single entry.
    for (std::size_t i = 0; i < order_table.size(); ++i)
        visit(latin1(order_table[i].picture), QSize(368 - int(i), 264));
    for (std::size_t i = 0; i < family_table.size(); ++i)
        visit(latin1(family_table[i].picture), QSize(592 - int(i), 131));
    for (std::size_t i = 0; i < size_table.size(); ++i)
        visit(latin1(size_table[i].picture), QSize(282 - int(i), 196));
    visit(latin1(time_line_picture), QSize(398, 213));
}

} // namespace

QSize ProgramFolder::panel_picture_size(const QString &picture)
{
    QSize found;
    // The size is taken only on the first match, in visiting order, so a later table naming the
    // same file does not change the answer.
    for_each_panel_picture([&](QLatin1StringView name, QSize size) {
        if (!found.isValid() && picture == name)
            found = size;
    });
    return found;
}

QString ProgramFolder::panel_picture_named_by_size(QSize size)
{
    QString found;
    for_each_panel_picture([&](QLatin1StringView name, QSize picture_size) {
        // The tables differ in height and their rows differ in width, so the first entry of a
        // matching size is the only one unless a table names a file twice.
        if (found.isEmpty() && picture_size == size)
            found = name;
    });
    return found;
}

void ProgramFolder::write_picture(const QString &name, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    // Every fixture is one flat colour, so only its size tells it apart from the others.
    picture.fill(QColor(0x90, 0x70, 0x40));
    if (!picture.save(dir_.filePath(name), "BMP"))
        qFatal("cannot write fixture picture %s", qPrintable(name));
}

void ProgramFolder::write_panel_pictures()
{
    for_each_panel_picture([&](QLatin1StringView name, QSize size) { write_picture(name, size); });
}

void ProgramFolder::write_species_pictures()
{
    for (const SpeciesMedia &row : species_media_table) {
        const QString name = latin1(row.picture);
        // The size comes from picture_size, so a test can compare a shown picture against
        // picture_size(name) and learn which row's picture it is.
        QImage picture(picture_size(name), QImage::Format_RGB32);
        picture.fill(QColor(0x40, 0x90, 0x40));
        if (!picture.save(dir_.filePath(name), "BMP"))
            qFatal("cannot write fixture picture %s", qPrintable(name));
    }
}

} // namespace brontolex::test
