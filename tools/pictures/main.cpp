#include "body_builder.h"
#include "drawing_kit.h"
#include "scene_painter.h"
#include "species_looks.h"

#include "browser/species_media.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <random>
#include <string_view>

using namespace brontolex;
using namespace brontolex::pictures;

namespace {

// Same name, same picture: the seed comes from the file name alone.
std::mt19937 random_for(std::string_view picture)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : picture)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return std::mt19937(hash);
}

QImage draw_species(const SpeciesLook& look)
{
    std::mt19937 random = random_for(look.picture);
    QImage image(picture_width, picture_height, QImage::Format_RGB32);
    QPainter painter(&image);
    paint_scene(painter, look.scene, random);

    const Figure figure = build_figure(look, random);
    const QRectF bounds = figure_bounds(figure);
    constexpr qreal margin = 7;
    const qreal scale = std::min((picture_width - 2 * margin) / bounds.width(),
                                 (ground_line - margin) / -bounds.top());
    const qreal mirror = look.faces_left ? -1 : 1;
    const QTransform to_picture = QTransform()
                                      .translate(picture_width / 2.0, ground_line)
                                      .scale(mirror * scale, scale)
                                      .translate(-bounds.center().x(), 0);

    QRadialGradient shadow(QPointF(picture_width / 2.0, ground_line + 1), bounds.width() * scale * 0.45);
    shadow.setColorAt(0, QColor(30, 30, 20, 110));
    shadow.setColorAt(1, QColor(30, 30, 20, 0));
    painter.save();
    painter.translate(picture_width / 2.0, ground_line + 1);
    painter.scale(1, 0.12);
    painter.translate(-picture_width / 2.0, -(ground_line + 1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(picture_width / 2.0, ground_line + 1), bounds.width() * scale * 0.45, bounds.width() * scale * 0.45);
    painter.restore();

    paint_figure(painter, figure, to_picture);
    paint_foreground(painter, look.scene, random);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char* argv[])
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
    for (const auto& media : species_media_table) {
        const SpeciesLook* look = find_look(media.picture);
        if (look == nullptr) {
            errors << "no drawing for " << QLatin1StringView(media.picture.data(), media.picture.size()) << '\n';
            return 1;
        }
        const QString path = folder.filePath(QLatin1StringView(media.picture.data(), media.picture.size()));
        if (!draw_species(*look).save(path, "BMP")) {
            errors << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
