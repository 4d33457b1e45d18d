// SPDX-License-Identifier: GPL-3.0-or-later
#include "family_tree.h"
#include "hip_pictures.h"
#include "panel_canvas.h"
#include "size_pictures.h"
#include "time_line.h"

#include "catalogue/double_size.h"
#include "catalogue/lookup.h"
#include "catalogue/panel_tables.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <exception>
#include <functional>
#include <string_view>

using namespace brontolex;
using namespace brontolex::panels;

namespace { } // namespace

int main(int argc, char *argv[])
{
    // Lettering needs a GUI application; the build has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is only set when none is given, so a caller's own choice still wins; it must be
    // set before the application is made.
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        errors << "usage: make_panel_pictures <program folder>\n"
                  "       make_panel_pictures --size-labels\n";
        // Exit code 2 for a usage error, 1 for any failure below, 0 on success.
        return 2;
    }
    // What each size picture says of the lengths it stands for, one picture
    // a line: its file name, a tab and its label.
    if (arguments.at(1) == QStringLiteral("--size-labels")) {
        QTextStream out(stdout);
        try {
            // An exception stops the listing at that row with exit 1; lines already printed stay
            // on stdout.
            for (const SizeRange &row : size_table)
                out << latin1(row.picture) << '\t' << size_label(row) << '\n';
        } catch (const std::exception &problem) {
            errors << problem.what() << '\n';
            return 1;
        }
        return 0;
    }
    const QDir folder(arguments.at(1));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder.path())) {
        errors << "cannot make the folder " << folder.path() << '\n';
        return 1;
    }

    // Each picture twice: as named, and as name@2x.bmp drawn at twice the
    // size for screens with twice the pixels.
    const auto write = [&](std::string_view name, const std::function<QImage(int)> &draw) {
        // draw runs once per density; if the 1x file fails to save, the 2x one is not tried.
        for (const int density : {1, 2}) {
            const QString file = latin1(name);
            // The 1x file keeps the given name; the 2x one gets double_size_name's form of it.
            const QString path = folder.filePath(density == 1 ? file : double_size_name(file));
            if (!save_picture(draw(density), path)) {
                errors << "cannot write " << path << '\n';
                return false;
            }
        }
        return true;
    };
    // Pictures are written in this order, and the first failed save or thrown error stops the run
    // with 1; files written before it stay in the folder.
    try {
        if (!write(time_line_picture, [](int density) { return draw_time_line(density); }))
            return 1;
        // row is captured by reference, which holds because write calls draw at once, before the
        // loop moves on.
        for (const CaptionPicture &row : order_table)
            if (!write(row.picture, [&](int density) { return draw_hip_picture(row.caption, density); }))
                return 1;
        for (const CaptionPicture &row : family_table)
            if (!write(row.picture, [&](int density) { return draw_family_tree(row.caption, density); }))
                return 1;
        for (const SizeRange &row : size_table)
            if (!write(row.picture, [&](int density) { return draw_size_picture(row, density); }))
                return 1;
    } catch (const std::exception &problem) {
        errors << problem.what() << '\n';
        return 1;
    }
    return 0;
}
