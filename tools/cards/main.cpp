// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_drawings.h"
#include "card_scenery.h"
#include "palette_picture.h"

#include "catalogue/card_backs.h"
#include "catalogue/double_size.h"
#include "catalogue/lookup.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <string>

using namespace brontolex;
using namespace brontolex::cards;

namespace {

// density 2 draws the same card at twice the size for screens with twice the
// pixels; the painter still works in the 1x card's coordinates.
QImage draw_card(CardPainter paint, std::string_view file, int density)
{
    SeededRandom random = random_for(file);
    QImage painted(card_width * density, card_height * density, QImage::Format_RGB32);
    painted.setDevicePixelRatio(density);
    painted.fill(Qt::white);
    QPainter painter(&painted);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, random);
    painter.end();
    return to_palette_picture(painted);
}

bool write_card(QTextStream &errors, const QDir &folder, CardPainter paint, std::string_view file)
{
    if (paint == nullptr) {
        errors << "make_card_pictures: no drawing for " << latin1(file) << '\n';
        return false;
    }
    // Every card also as name@2x.bmp, beside it.
    for (const int density : {1, 2}) {
        const QString name = latin1(file);
        const QString path = folder.filePath(density == 1 ? name : double_size_name(name));
        if (!draw_card(paint, file, density).save(path, "BMP")) {
            errors << "make_card_pictures: cannot write " << path << '\n';
            return false;
        }
    }
    return true;
}

bool make_folder(QTextStream &errors, const QString &path)
{
    if (QDir().mkpath(path))
        return true;
    errors << "make_card_pictures: cannot make the folder " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QTextStream errors(stderr);
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc == 2 && first != "--design") {
        // The card backs the Card Back menu offers, beside the program.
        const QDir folder(QString::fromLocal8Bit(argv[1]));
        if (!make_folder(errors, folder.path()))
            return 1;
        for (const CardBack &back : card_backs)
            if (!write_card(errors, folder, find_drawing(card_back_drawings, back.menu_item), back.picture))
                return 1;
        return 0;
    }
    if (argc > 3 && first == "--design") {
        // The faces and the design back the build compiles into the program;
        // the build names the ones it wants.
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        if (!make_folder(errors, folder.path()))
            return 1;
        for (int i = 3; i < argc; ++i)
            if (!write_card(errors, folder, find_design_drawing(argv[i]), argv[i]))
                return 1;
        return 0;
    }
    errors << "usage: make_card_pictures <program folder>\n"
              "       make_card_pictures --design <folder> <picture>...\n";
    return 2;
}
