// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzz target's first corpus into the folder named by its one
// argument: catalogues from the test fixture's generator, whole, cut short,
// with bare line feeds and with damaged fields, and plain binary bytes.

#include "catalogue_fixture.h"

#include "catalogue/record_layout.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace brontolex;
using namespace brontolex::test;

namespace {

bool write(const QDir &folder, const char *name, const QByteArray &bytes)
{
    QFile file(folder.filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QByteArray good = catalogue_bytes();

    QByteArray line_feeds = good;
    line_feeds.replace("\r\n", "\n");

    const QByteArray damaged = catalogue_bytes([](int r, FixtureRecord &record) {
        if (r % 3 == 0)
            record.marker1_x = "x1";
        if (r % 5 == 0)
            record.length_ft = "-.";
        if (r % 7 == 0)
            record.name = "\x80\x9f\xff name";
        if (r == 45)
            record.marker2_y = "+99999999999";
    });

    QByteArray binary;
    for (int i = 0; i < catalogue_length + 64; ++i)
        binary += char(i * 37 % 256);

    const bool written = write(folder, "good", good) && write(folder, "exact", good.left(catalogue_length))
                         && write(folder, "one_short", good.left(catalogue_length - 1))
                         && write(folder, "short", good.left(600)) && write(folder, "line_feeds", line_feeds)
                         && write(folder, "damaged", damaged) && write(folder, "binary", binary)
                         && write(folder, "empty", QByteArray());
    if (!written) {
        std::fprintf(stderr, "fuzz_seeds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
