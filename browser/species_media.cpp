// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/main_window_controller.h"

#include "browser/main_window.h"
#include "catalogue/lookup.h"
#include "toolkit/image_box.h"

namespace brontolex {

void MainWindowController::load_species_media()
{
    const SpeciesMedia *media = species_media(field(field::id));
    if (!media)
        return; // an id in no row keeps the picture and sound shown before

    ui().species_picture->set_picture(load_picture(latin1(media->picture), QStringLiteral("species picture")));
    // A screen reader names the picture by the species it shows, as
    // text_name shows it but without the padding that fills the field.
    QString name = field(field::name);
    while (name.endsWith(u' '))
        name.chop(1);
    ui().species_picture->setAccessibleName(name);
    variables_.species_wav = latin1(media->sound);
}

} // namespace brontolex
