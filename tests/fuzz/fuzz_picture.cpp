// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as a picture file of the program folder,
// read the way the windows read one (read_picture_file: the header checks,
// the size limits, our own decoder and Qt's reader behind it), and set
// against what Qt's BMP reader makes of the very same bytes. Built only by
// scripts/fuzz.sh.
//
// Beyond crashes and sanitizer reports, these promises are checked:
//  - a picture the program shows is one Qt's reader reads, with the same
//    size and the same pixels, in the same format or, where Qt keeps a
//    palette, in the window's format our decoder writes;
//  - a picture the program refuses comes with the report that names it,
//    and with one of its own (not Qt's reader's) where Qt's reader refuses
//    the header already;
//  - decode_plain_bmp, which the compiled-in pictures go through without the
//    file checks, gives Qt's pixels whenever it gives a picture at all.
// Where Qt refuses a file the program must refuse it too; the program may
// refuse more than Qt does (a file cut short, a size no picture of ours has).
// A broken promise aborts the run, which leaves the input behind.
//
// Qt's reader leaves the pixels it never reads (rows a short file lacks,
// pixels a run-length code skips) as the memory held them, so two readings
// of such a file differ, and a picture the program shows from one of them is
// found here as a picture Qt's reader gives otherwise: the program must
// refuse those files.

#include "toolkit/picture_file.h"

#include "memory_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace brontolex;

namespace {

// What the program's reports call the file; any name does.
const QString what = u"species picture"_s;
const QString name = u"fuzz.bmp"_s;

// The format the window shows a picture in, as QPixmap makes it.
QImage::Format shown_format(const QImage &image)
{
    return image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

void describe(const char *label, const QImage &image)
{
    std::fprintf(stderr, "  %s: %s", label, image.isNull() ? "no picture" : "");
    if (!image.isNull()) {
        std::fprintf(stderr, "%d x %d, format %d, %lld colours", image.width(), image.height(), int(image.format()),
                     static_cast<long long>(image.colorCount()));
    }
    std::fprintf(stderr, "\n");
}

void broken(const char *promise, const QImage &ours = {}, const QImage &qt = {})
{
    std::fprintf(stderr, "fuzz_picture: broken promise: %s\n", promise);
    describe("ours", ours);
    describe("Qt's", qt);
    if (!ours.isNull() && ours.size() == qt.size()) {
        const QImage a = ours.convertToFormat(shown_format(qt));
        const QImage b = qt.convertToFormat(shown_format(qt));
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    std::fprintf(stderr, "  first different pixel (%d, %d): ours %08x, Qt's %08x\n", x, y,
                                 a.pixel(x, y), b.pixel(x, y));
                    std::abort();
                }
            }
        }
    }
    std::abort();
}

// Qt's own reading of the bytes, as any Qt program would read the file.
QImage qt_reading(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    return reader.read();
}

// The same picture: the same size and pixels, and either the same format or
// ours in the window's format where Qt keeps a palette, which the window
// converts without loss. The pixels are compared as the window gets them;
// QImage's own comparison of two palette pictures looks up an index past the
// palette beyond the end of its colour table.
bool same_picture(const QImage &ours, const QImage &qt)
{
    if (ours.size() != qt.size() || ours.devicePixelRatio() != qt.devicePixelRatio())
        return false;
    if (ours.format() != qt.format() && (ours.format() != QImage::Format_RGB32 || qt.hasAlphaChannel()))
        return false;
    return ours.convertToFormat(shown_format(qt)) == qt.convertToFormat(shown_format(qt));
}

// Whether Qt's reader takes the header: it gives the size the header states
// (negative rows for a picture that runs top down), before any pixel, and
// none for a header it refuses.
bool qt_takes_header(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    return reader.size() != QSize();
}

void agrees_with_qt(const QImage &ours, const QByteArray &bytes, const char *refused, const char *differs)
{
    const QImage qt = qt_reading(bytes);
    if (qt.isNull())
        broken(refused, ours, qt);
    if (!same_picture(ours, qt))
        broken(differs, ours, qt);
}

// The bytes as a file of the program folder, read as a window reads it.
QImage read_through_file(const std::uint8_t *data, std::size_t size, QString *error)
{
    const MemoryFile file("fuzz.bmp", data, size);
    return read_picture_file(file.path(), what, name, error);
}

// Qt's reader warns about the files it refuses; a run would print little else.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    QString error;
    const QImage shown = read_through_file(data, size, &error);
    if (shown.isNull()) {
        const QString named = u"The %1 %2 "_s.arg(what, name);
        if (!error.startsWith(named) || !error.endsWith(u'.') || error.size() <= named.size() + 1)
            broken("a picture the program refuses is named in a report of its own");
        // Only a file whose header the program took goes on to Qt's reader,
        // whose refusal the report then passes on; a header Qt's reader
        // refuses must have been refused by the program's own checks, with
        // a report that says what is wrong with it.
        if (error.startsWith(named + u"cannot be shown"_s) && !qt_takes_header(bytes))
            broken("a header Qt's reader refuses is refused by the program's own checks");
    } else {
        if (!error.isEmpty())
            broken("a picture the program shows comes without a report", shown);
        if (shown.width() > 4096 || shown.height() > 4096)
            broken("a picture the program shows is no larger than 4096 pixels a side", shown);
        agrees_with_qt(shown, bytes, "a picture the program shows is one Qt's reader reads",
                       "a picture the program shows is the picture Qt's reader gives");
    }

    // The compiled-in pictures are decoded without the file's checks.
    const QImage plain = decode_plain_bmp(bytes);
    if (!plain.isNull()) {
        if (plain.format() != QImage::Format_RGB32)
            broken("decode_plain_bmp writes the window's format", plain);
        agrees_with_qt(plain, bytes, "a picture decode_plain_bmp decodes is one Qt's reader reads",
                       "decode_plain_bmp gives the picture Qt's reader gives");
    }
    return 0;
}
