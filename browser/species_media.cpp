#include "browser/dino.h"

#include "browser/dino_window.h"
#include "browser/lookup.h"
#include "browser/species_media.h"
#include "catalogue/catalogue.h"
#include "toolkit/image_box.h"
#include "toolkit/runtime_error.h"

#include <QImageReader>
#include <QPixmap>

namespace brontolex {

void Dino::load_species_media()
{
    const SpeciesMedia *media = find_row(species_media_table, &SpeciesMedia::id, field(field::id));
    if (!media)
        return; // an id in no row keeps the picture and sound shown before

    // Plain file names: start-up made the program folder current.
    QImageReader reader(latin1(media->picture));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        report_runtime_error(QStringLiteral("The species picture %1 cannot be shown: %2.")
                                 .arg(latin1(media->picture), reader.errorString()));
    }
    ui().dinopix->set_picture(QPixmap::fromImage(picture));
    species_wav_ = latin1(media->sound);
}

} // namespace brontolex
