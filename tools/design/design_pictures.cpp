// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_pictures.h"

#include "background_picture.h"
#include "button_pictures.h"
#include "icon_picture.h"
#include "title_picture.h"
#include "world_map.h"

#include "catalogue/double_size.h"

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
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        report(QStringLiteral("cannot make the folder %1").arg(folder));
        return false;
    }
    WorldMap map;
    QString error;
    // The land outline comes from the Qt resource; on failure load fills error, and that text is
    // printed.
    if (!map.load(QStringLiteral(":/world/land.txt"), &error)) {
        report(error);
        return false;
    }

    // Each picture also as name@2x.bmp, drawn at twice the size for screens
    // with twice the pixels. QIcon finds icon@2x.bmp beside icon.bmp itself.
    std::vector<std::pair<QString, QImage>> pictures;
    // All six pictures are drawn at density 1, then again at density 2, giving twelve files.
    for (const int density : {1, 2}) {
        // At density 2 the file name comes from double_size_name, giving the @2x name.
        const auto named = [density](const QString &name) { return density == 1 ? name : double_size_name(name); };
        pictures.emplace_back(named(QStringLiteral("background.bmp")), paint_background(map, density));
        pictures.emplace_back(named(QStringLiteral("title.bmp")), paint_title(density));
        pictures.emplace_back(named(QStringLiteral("rock.bmp")), paint_rock(density));
        pictures.emplace_back(named(QStringLiteral("arrow_left.bmp")), paint_arrow(ArrowDirection::Left, density));
        pictures.emplace_back(named(QStringLiteral("arrow_right.bmp")), paint_arrow(ArrowDirection::Right, density));
        pictures.emplace_back(named(QStringLiteral("icon.bmp")), paint_icon(density));
    }
    const QDir out(folder);
    // Stops at the first file that fails; files written before it stay in the folder.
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
