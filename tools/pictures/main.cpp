// SPDX-License-Identifier: GPL-3.0-or-later
#include "body_builder.h"
#include "companions.h"
#include "framing.h"
#include "scene_painter.h"
#include "species_looks.h"
#include "tools/drawing/drawing_kit.h"

#include "catalogue/double_size.h"
#include "catalogue/lookup.h"
#include "catalogue/species_media.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <optional>
#include <string_view>

using namespace brontolex;
using namespace brontolex::pictures;

namespace {

// A species' figure is the costly part of its picture (its outlines are
// merged shapes), and both densities draw the same one: it is built once, for
// the random state the scene leaves, and the state after it is taken up again.
struct BuiltFigure
{
    SeededRandom before;
    Figure figure;
    QPointF snout;
    SeededRandom after;
};

const BuiltFigure &figure_for(const SpeciesLook &look, SeededRandom &random, std::optional<BuiltFigure> &built)
{
    if (!built || built->before != random) {
        BuiltFigure fresh{random, {}, {}, random};
        fresh.figure = build_figure(look, random, &fresh.snout);
        fresh.after = random;
        built = std::move(fresh);
    }
    random = built->after;
    return *built;
}

// density 2 draws the same picture for screens with twice the pixels: the
// painter works in the 1x picture's coordinates and every line lands finer.
QImage draw_species(const SpeciesLook &look, int density, std::optional<BuiltFigure> &built)
{
    SeededRandom random = random_for(look.picture);
    QImage image(picture_width * density, picture_height * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    QPainter painter(&image);
    paint_scene(painter, look.scene, random);

    const BuiltFigure &drawn = figure_for(look, random, built);
    const Figure &figure = drawn.figure;
    const QPointF snout = drawn.snout;
    const QRectF bounds = figure_bounds(figure);
    const QTransform to_picture = place_in_picture(look, bounds);
    const qreal mirror = look.faces_left ? -1 : 1;
    const qreal scale = to_picture.m22();
    const QRectF in_picture = to_picture.mapRect(bounds);
    if (look.frame < 0.9)
        paint_scale_plants(painter, look.scene, in_picture, mirror, random);

    const qreal shadow_radius = std::min<qreal>(in_picture.width(), picture_width) * 0.45;
    const QPointF shadow_centre(std::clamp(in_picture.center().x(), 0.0, qreal(picture_width)), ground_line + 1);
    paint_ground_shadow(painter, shadow_centre, shadow_radius, 0.12, 110);

    paint_figure(painter, figure, to_picture);
    paint_companion(painter, look.companion, to_picture.map(snout), mirror, look.head_size * scale);
    paint_foreground(painter, look.scene, random);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QTextStream errors(stderr);
    if (argc != 2) {
        errors << "usage: make_species_pictures <output folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        errors << "cannot make the folder " << folder.path() << '\n';
        return 1;
    }
    for (const auto &media : species_media_table) {
        const SpeciesLook *look = find_look(media.picture);
        if (look == nullptr) {
            errors << "no drawing for " << latin1(media.picture) << '\n';
            return 1;
        }
        const QString name = latin1(media.picture);
        std::optional<BuiltFigure> built;
        for (const int density : {1, 2}) {
            const QString path = folder.filePath(density == 1 ? name : double_size_name(name));
            if (!draw_species(*look, density, built).save(path, "BMP")) {
                errors << "cannot write " << path << '\n';
                return 1;
            }
        }
    }
    return 0;
}
