// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_icons.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<int> sizes;
    // Argument 1 is the output folder and argument 2 the icon name; the sizes start at argument 3.
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        bool number = false;
        const int size = arguments.at(i).toInt(&number);
        // Refuses anything that is not a whole number from 1 to 1024, exiting with 2.
        if (!number || size < 1 || size > 1024) {
            std::fprintf(stderr, "make_desktop_icons: not an icon size: %s\n", qPrintable(arguments.at(i)));
            return 2;
        }
        sizes.push_back(size);
    }
    // Fewer than four arguments also lands here, so arguments 1 and 2 always exist by the time
    // they are used below.
    if (sizes.empty()) {
        std::fprintf(stderr, "usage: make_desktop_icons <output folder> <icon name> <size>...\n");
        return 2;
    }
    // Exit code 0 on success, 1 when writing fails, and 2 for bad arguments above.
    return brontolex::write_desktop_icons(arguments.at(1), arguments.at(2), sizes) ? 0 : 1;
}
