// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/picture_file.h"

#include "catalogue/double_size.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace Qt::StringLiterals;

namespace brontolex {

namespace {

// The program's largest picture is a few hundred pixels a side; anything
// past this is a damaged header, and reading it would take gigabytes.
constexpr qint64 largest_side = 4096;
constexpr int allocation_limit_mb = 64;

// The file header and the smallest information header (BITMAPCOREHEADER).
constexpr qint64 core_header_end = 14 + 12;
constexpr qint64 info_header_end = 14 + 40;

std::uint32_t u16_at(const QByteArray &b, qsizetype at)
{
    return std::uint8_t(b[at]) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}

std::uint32_t u32_at(const QByteArray &b, qsizetype at)
{
    return u16_at(b, at) | u16_at(b, at + 2) << 16;
}

constexpr std::uint32_t rgb = 0, rle8 = 1, rle4 = 2, bitfields = 3;

struct BmpHeader
{
    std::uint32_t info_size = 0;
    qint64 pixel_offset = 0; // as the file header states it
    qint64 width = 0;
    qint64 height = 0; // negative: rows run top down
    int bits_per_pixel = 0;
    std::uint32_t compression = rgb;
    qint64 colours = 0; // palette entries, for 1 to 8 bits a pixel
    int entry_size = 4; // bytes a palette entry takes: 3 after the old header
};

// Empty when the bytes are no BMP header that Qt's reader takes. Qt reads
// an information header of 40, 64, 108 or 124 bytes with 32-bit sizes, and
// any other as the old 12-byte one with 16-bit signed sizes; only a writer
// of 12 bytes means that, so the program refuses the other sizes. Like Qt,
// it wants one plane, at most 256 palette entries and a compression that
// fits the bit count.
std::optional<BmpHeader> parse_header(const QByteArray &head)
{
    if (head.size() < core_header_end || !head.startsWith("BM"))
        return std::nullopt;
    BmpHeader h;
    h.pixel_offset = u32_at(head, 10);
    h.info_size = u32_at(head, 14);
    std::uint32_t planes = 0;
    std::uint32_t stated_colours = 0;
    if (h.info_size == 12) {
        h.width = std::int16_t(u16_at(head, 18));
        h.height = std::int16_t(u16_at(head, 20));
        planes = u16_at(head, 22);
        h.bits_per_pixel = int(u16_at(head, 24));
        h.entry_size = 3;
    } else if ((h.info_size == 40 || h.info_size == 64 || h.info_size == 108 || h.info_size == 124)
               && head.size() >= info_header_end) {
        h.width = std::int32_t(u32_at(head, 18));
        h.height = std::int32_t(u32_at(head, 22));
        planes = u16_at(head, 26);
        h.bits_per_pixel = int(u16_at(head, 28));
        h.compression = u32_at(head, 30);
        stated_colours = u32_at(head, 46);
    } else {
        return std::nullopt;
    }
    if (planes != 1)
        return std::nullopt;
    switch (h.bits_per_pixel) {
    case 1:
    case 4:
    case 8:
        h.colours = stated_colours == 0 ? qint64(1) << h.bits_per_pixel : qint64(stated_colours);
        if (h.colours > 256)
            return std::nullopt;
        break;
    case 16:
    case 24:
    case 32:
        break;
    default:
        return std::nullopt;
    }
    const int bits = h.bits_per_pixel;
    if (h.compression == rgb || (h.compression == rle4 && bits == 4) || (h.compression == rle8 && bits == 8)
        || (h.compression == bitfields && (bits == 16 || bits == 32)))
        return h;
    return std::nullopt;
}

bool run_length_coded(const BmpHeader &h)
{
    return h.compression == rle8 || h.compression == rle4;
}

// Bytes a row of pixels takes, in whole 32-bit words.
qint64 row_bytes(const BmpHeader &h)
{
    return (h.width * h.bits_per_pixel + 31) / 32 * 4;
}

// Where Qt's reader takes the pixels from: where the file header says, but
// never before the end of what it reads first, the information header, the
// bit masks that follow a short one and the palette.
qint64 pixel_start(const BmpHeader &h)
{
    qint64 tables = 14 + qint64(h.info_size);
    if (h.compression == bitfields && h.info_size < 108)
        tables += 3 * 4;
    if (h.bits_per_pixel <= 8)
        tables += h.colours * h.entry_size;
    return std::max(h.pixel_offset, tables);
}

// How many bytes the file needs for the pixels its header promises, unless
// they are run-length coded.
qint64 promised_end(const BmpHeader &h)
{
    return pixel_start(h) + row_bytes(h) * std::abs(h.height);
}

// Reads one BMP file with every check; what read_picture_file does for the file it chose.
QImage read_checked(const QString &path, const QString &what, const QString &name, QString *error)
{
    const QString picture = u"The %1 %2"_s.arg(what, name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"%1 cannot be opened: %2."_s.arg(picture, file.errorString());
        return {};
    }
    const qint64 size = file.size();
    if (size == 0) {
        *error = u"%1 is empty."_s.arg(picture);
        return {};
    }
    const std::optional<BmpHeader> header = parse_header(file.read(info_header_end));
    if (!header) {
        *error = u"%1 is not a picture the program can show."_s.arg(picture);
        return {};
    }
    if (header->width <= 0 || header->height == 0 || header->width > largest_side
        || std::abs(header->height) > largest_side) {
        *error = u"%1 is damaged (it claims %2 x %3 pixels)."_s.arg(picture)
                     .arg(header->width)
                     .arg(std::abs(header->height));
        return {};
    }
    // Qt leaves the pixels a short file lacks, or a run-length coded one
    // skips, as whatever the memory held before, and says nothing. The
    // program's generators never code runs.
    if (run_length_coded(*header)) {
        *error = u"%1 is not a picture the program can show."_s.arg(picture);
        return {};
    }
    if (size < promised_end(*header)) {
        *error = u"%1 is damaged (it ends early)."_s.arg(picture);
        return {};
    }

    // The program's own pictures are decoded here from the bytes their header
    // promises; any other kind goes to Qt's reader, which reads no more than
    // it needs.
    file.seek(0);
    const qint64 promised = promised_end(*header);
    if (promised <= qint64(allocation_limit_mb) << 20) {
        if (QImage image = decode_plain_bmp(file.read(promised)); !image.isNull())
            return image;
        file.seek(0);
    }
    QImageReader reader(&file, "bmp");
    reader.setAllocationLimit(allocation_limit_mb);
    const QImage image = reader.read();
    if (image.isNull())
        *error = u"%1 cannot be shown: %2."_s.arg(picture, reader.errorString());
    return image;
}

bool wants_double_size(qreal device_pixel_ratio)
{
    return device_pixel_ratio > 1;
}

QImage read_compiled_in(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Compiled-in pictures are stored unpacked, so they are read in place.
    const qint64 size = file.size();
    const uchar *mapped = file.map(0, size);
    const QByteArray bytes =
        mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size) : file.readAll();
    if (QImage image = decode_plain_bmp(bytes); !image.isNull())
        return image;
    return QImage::fromData(bytes);
}

} // namespace

QImage decode_plain_bmp(const QByteArray &bytes)
{
    const std::optional<BmpHeader> h = parse_header(bytes.left(info_header_end));
    if (!h || h->info_size < 40 || h->compression != rgb
        || (h->bits_per_pixel != 4 && h->bits_per_pixel != 8 && h->bits_per_pixel != 24))
        return {};
    if (h->width <= 0 || h->height == 0 || h->width > largest_side || std::abs(h->height) > largest_side)
        return {};
    // Pixels that the header places inside the headers or the palette, and
    // a palette longer than the bits can index, are left to Qt's reader.
    if (h->pixel_offset < pixel_start(*h) || h->colours > qint64(1) << h->bits_per_pixel)
        return {};
    const qint64 rows = std::abs(h->height);
    const qint64 stride = row_bytes(*h);
    if (h->pixel_offset + stride * rows > bytes.size())
        return {};

    // As Qt does: palette entries are blue, green, red and an unused byte, and
    // an index past the palette shows opaque black.
    std::array<QRgb, 256> palette;
    palette.fill(qRgb(0, 0, 0));
    if (h->bits_per_pixel != 24) {
        const qint64 palette_offset = 14 + qint64(h->info_size);
        for (qint64 i = 0; i < h->colours; ++i) {
            const qsizetype at = palette_offset + i * 4;
            palette[size_t(i)] =
                qRgb(std::uint8_t(bytes[at + 2]), std::uint8_t(bytes[at + 1]), std::uint8_t(bytes[at]));
        }
    }

    QImage image(int(h->width), int(rows), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto *pixels = reinterpret_cast<const std::uint8_t *>(bytes.constData()) + h->pixel_offset;
    for (qint64 y = 0; y < rows; ++y) {
        // Rows run from the bottom up unless the height is negative.
        const std::uint8_t *row = pixels + stride * (h->height > 0 ? rows - 1 - y : y);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        if (h->bits_per_pixel == 8) {
            for (qint64 x = 0; x < h->width; ++x)
                out[x] = palette[row[x]];
        } else if (h->bits_per_pixel == 4) {
            // Two pixels a byte, the left one in the high half.
            for (qint64 x = 0; x < h->width; ++x)
                out[x] = palette[x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0f];
        } else {
            for (qint64 x = 0; x < h->width; ++x)
                out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        }
    }
    return image;
}

QImage read_picture_file(const QString &path, const QString &what, const QString &name, QString *error,
                         qreal device_pixel_ratio)
{
    if (wants_double_size(device_pixel_ratio)) {
        const QString double_path = double_size_name(path);
        // A missing @2x drawing is no fault: the 1x picture serves, pixel-doubled.
        if (QFile::exists(double_path)) {
            QImage image = read_checked(double_path, what, double_size_name(name), error);
            if (!image.isNull())
                image.setDevicePixelRatio(2);
            return image;
        }
    }
    return read_checked(path, what, name, error);
}

QPixmap read_resource_picture(const QString &path, qreal device_pixel_ratio)
{
    if (wants_double_size(device_pixel_ratio)) {
        QPixmap picture = QPixmap::fromImage(read_compiled_in(double_size_name(path)));
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2);
            return picture;
        }
    }
    return QPixmap::fromImage(read_compiled_in(path));
}

QIcon read_resource_icon(const QString &path)
{
    QIcon icon;
    icon.addPixmap(read_resource_picture(path, 1));
    const QPixmap double_size = read_resource_picture(path, 2);
    if (double_size.devicePixelRatio() > 1)
        icon.addPixmap(double_size);
    return icon;
}

} // namespace brontolex
