#include "program_folder.h"

#include "catalogue/lookup.h"
#include "catalogue/species_media.h"

#include <QFile>
#include <QImage>

namespace brontolex::test {

ProgramFolder::ProgramFolder()
{
    Q_ASSERT(dir_.isValid());
}

void ProgramFolder::write(const QString &name, const QByteArray &bytes)
{
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(name));
}

void ProgramFolder::remove(const QString &name)
{
    QFile::remove(dir_.filePath(name));
}

QSize ProgramFolder::picture_size(const QString &picture)
{
    for (std::size_t i = 0; i < species_media_table.size(); ++i) {
        if (picture == latin1(species_media_table[i].picture))
            return QSize(20 + int(i), 12);
    }
    return {};
}

void ProgramFolder::write_species_pictures()
{
    for (const SpeciesMedia &row : species_media_table) {
        const QString name = latin1(row.picture);
        QImage picture(picture_size(name), QImage::Format_RGB32);
        picture.fill(QColor(0x40, 0x90, 0x40));
        if (!picture.save(dir_.filePath(name), "BMP"))
            qFatal("cannot write fixture picture %s", qPrintable(name));
    }
}

} // namespace brontolex::test
