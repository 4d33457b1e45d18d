#include "design_pictures.h"

#include "background_picture.h"
#include "button_pictures.h"
#include "icon_picture.h"
#include "title_picture.h"
#include "world_map.h"

#include <QDir>
#include <QImage>

#include <cstdio>
#include <utility>
#include <vector>

namespace brontolex {

namespace {

void report(const QString &message)
{
    std::fprintf(stderr, "make_design_pictures: %s\n", qPrintable(message));
}

} // namespace

bool write_design_pictures(const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        report(QStringLiteral("cannot make the folder %1").arg(folder));
        return false;
    }
    WorldMap map;
    QString error;
    if (!map.load(QStringLiteral(":/world/land.txt"), &error)) {
        report(error);
        return false;
    }

    const std::vector<std::pair<QString, QImage>> pictures{
        {QStringLiteral("background.bmp"), paint_background(map)},
        {QStringLiteral("title.bmp"), paint_title()},
        {QStringLiteral("rock.bmp"), paint_rock()},
        {QStringLiteral("arrow_left.bmp"), paint_arrow(ArrowDirection::Left)},
        {QStringLiteral("arrow_right.bmp"), paint_arrow(ArrowDirection::Right)},
        {QStringLiteral("icon.bmp"), paint_icon()},
    };
    const QDir out(folder);
    for (const auto &[name, picture] : pictures) {
        const QString path = out.filePath(name);
        if (!picture.save(path, "BMP")) {
            report(QStringLiteral("cannot write %1").arg(path));
            return false;
        }
    }
    return true;
}

} // namespace brontolex
