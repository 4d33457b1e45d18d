// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the picture fuzz target's first corpus into the folder named by its
// first argument: a few of the build's own pictures, taken from the program
// folder named by the second (the smallest two of each kind: 8 and 24 bits a
// pixel, 1x and @2x), and BMPs made here byte by byte for the corners of the
// format the program's generators never write.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

void put16(QByteArray &b, qsizetype at, std::uint32_t v)
{
    b[at] = char(v & 0xff);
    b[at + 1] = char(v >> 8 & 0xff);
}

void put32(QByteArray &b, qsizetype at, std::uint32_t v)
{
    put16(b, at, v & 0xffff);
    put16(b, at + 2, v >> 16);
}

std::uint32_t u16_at(const QByteArray &b, qsizetype at)
{
    return std::uint8_t(b[at]) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}

constexpr std::uint32_t rgb = 0, rle8 = 1, rle4 = 2, bitfields = 3;

// One BMP as a file would hold it, 8 bits a pixel and 5 x 3 unless set.
// Rows of uncompressed pictures get values that change with x and y;
// compressed ones take the pixel bytes given.
class Bmp
{
public:
    Bmp(int bits = 8, int width = 5, int height = 3) // height < 0: rows run top down
        : bits(bits)
        , width(width)
        , height(height)
    { }
    Bmp &info(std::uint32_t size)
    {
        info_size = size;
        return *this;
    }
    // The header's colour count (0: all 2^bits) and, where fewer, the entries the file holds.
    Bmp &palette(int stated, int held = -1)
    {
        colours = stated;
        entries = held;
        return *this;
    }
    Bmp &compressed(std::uint32_t kind, QByteArray bytes = {})
    {
        compression = kind;
        pixels = std::move(bytes);
        return *this;
    }
    Bmp &with_masks(std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint32_t alpha = 0)
    {
        masks[0] = red;
        masks[1] = green;
        masks[2] = blue;
        masks[3] = alpha;
        return *this;
    }
    // Where the header says the pixels start; they still follow the palette
    // when that is inside it.
    Bmp &pixels_at(std::int64_t at)
    {
        offset = at;
        return *this;
    }

    QByteArray bytes() const
    {
        const bool old = info_size == 12;
        const int stated = bits <= 8 ? (colours == 0 ? 1 << bits : colours) : 0;
        const int written = entries < 0 ? stated : entries;
        const int entry_size = old ? 3 : 4;
        const bool masks_follow = compression == bitfields && info_size == 40;
        QByteArray b(14 + qsizetype(info_size), '\0');
        b[0] = 'B';
        b[1] = 'M';
        put32(b, 14, info_size);
        if (old) {
            put16(b, 18, std::uint32_t(width));
            put16(b, 20, std::uint32_t(height));
            put16(b, 22, 1);
            put16(b, 24, std::uint32_t(bits));
        } else {
            put32(b, 18, std::uint32_t(width));
            put32(b, 22, std::uint32_t(height));
            put16(b, 26, 1);
            put16(b, 28, std::uint32_t(bits));
            put32(b, 30, compression);
            put32(b, 46, std::uint32_t(colours));
            if (info_size >= 108) {
                for (int i = 0; i < 4; ++i)
                    put32(b, 54 + 4 * i, masks[i]);
            }
        }
        if (masks_follow) {
            for (int i = 0; i < 3; ++i) {
                b += QByteArray(4, '\0');
                put32(b, b.size() - 4, masks[i]);
            }
        }
        for (int i = 0; i < written; ++i) {
            const char entry[4] = {char(30 + i * 11), char(220 - i * 5), char(i * 29), 0};
            b += QByteArray(entry, entry_size);
        }
        const std::int64_t at = offset < 0 ? b.size() : offset;
        put32(b, 10, std::uint32_t(at));
        if (at > b.size())
            b += QByteArray(qsizetype(at) - b.size(), '\x77');
        const qsizetype start = b.size();
        b += compression == rle8 || compression == rle4 ? pixels : rows();
        if (!old)
            put32(b, 34, std::uint32_t(b.size() - start));
        put32(b, 2, std::uint32_t(b.size()));
        return b;
    }

private:
    QByteArray rows() const
    {
        const qsizetype stride = (qsizetype(width) * bits + 31) / 32 * 4;
        const int count = std::abs(height);
        QByteArray out(stride * count, '\0');
        for (int y = 0; y < count; ++y) {
            for (qsizetype i = 0; i < stride; ++i)
                out[y * stride + i] = char((i * 7 + y * 13) * 5 % 251);
        }
        return out;
    }

private:
    int bits;
    int width;
    int height;
    std::uint32_t compression = rgb;
    std::uint32_t info_size = 40;
    int colours = 0;
    int entries = -1;
    std::uint32_t masks[4] = {};
    QByteArray pixels;
    std::int64_t offset = -1;
};

QByteArray cut(QByteArray bytes, qsizetype keep)
{
    bytes.truncate(keep);
    return bytes;
}

QByteArray with32(QByteArray bytes, qsizetype at, std::uint32_t v)
{
    put32(bytes, at, v);
    return bytes;
}

// The hand-made files: each names the corner of the format it stands on.
QMap<QString, QByteArray> hand_made()
{
    // RLE8: a run, an absolute run, a jump, the end of a line, the end.
    const QByteArray rle8_pixels("\x03\x05"
                                 "\x00\x03\x01\x02\x03\x00"
                                 "\x00\x02\x01\x01"
                                 "\x02\x07"
                                 "\x00\x00"
                                 "\x05\x09"
                                 "\x00\x01",
                                 20);
    const QByteArray rle4_pixels("\x04\x12"
                                 "\x00\x03\x34\x50"
                                 "\x00\x00"
                                 "\x05\x6f"
                                 "\x00\x01",
                                 12);

    const QByteArray plain = Bmp().bytes();
    QMap<QString, QByteArray> seeds{
        {u"8bit_1x1"_s, Bmp(8, 1, 1).bytes()},
        {u"4bit_1x1"_s, Bmp(4, 1, 1).bytes()},
        {u"24bit_1x1"_s, Bmp(24, 1, 1).bytes()},
        {u"8bit_odd_width"_s, plain},
        {u"4bit_odd_width"_s, Bmp(4, 7, 3).bytes()},
        {u"24bit_odd_width"_s, Bmp(24, 3, 2).bytes()},
        {u"8bit_top_down"_s, Bmp(8, 5, -3).bytes()},
        {u"24bit_top_down"_s, Bmp(24, 3, -4).bytes()},
        {u"1bit"_s, Bmp(1, 9, 3).bytes()},
        {u"1bit_top_down"_s, Bmp(1, 17, -2).bytes()},
        {u"16bit"_s, Bmp(16, 5, 3).bytes()},
        {u"16bit_fields"_s, Bmp(16).compressed(bitfields).with_masks(0xf800, 0x07e0, 0x001f).bytes()},
        {u"32bit"_s, Bmp(32, 3, 3).bytes()},
        {u"32bit_v4_alpha"_s,
         Bmp(32).info(108).compressed(bitfields).with_masks(0xff0000, 0xff00, 0xff, 0xff000000).bytes()},
        {u"8bit_v5_header"_s, Bmp().info(124).bytes()},
        {u"24bit_v4_header"_s, Bmp(24, 4, 2).info(108).bytes()},
        {u"8bit_os2_header"_s, Bmp().info(64).bytes()},
        {u"8bit_old_header"_s, Bmp().info(12).bytes()},
        {u"24bit_old_header"_s, Bmp(24, 5, 3).info(12).bytes()},
        {u"8bit_rle"_s, Bmp(8, 6, 3).compressed(rle8, rle8_pixels).bytes()},
        {u"4bit_rle"_s, Bmp(4, 6, 3).compressed(rle4, rle4_pixels).bytes()},
        {u"8bit_rle_top_down"_s, Bmp(8, 6, -3).compressed(rle8, rle8_pixels).bytes()},
        {u"8bit_palette_of_9"_s, Bmp(8, 7, 4).palette(9).bytes()},
        // The header counts 16 colours, the file holds 4 (or 2) before the
        // pixels, which Qt then reads as the rest of the palette.
        {u"8bit_palette_shorter_than_its_count"_s, Bmp(8, 16, 8).palette(16, 4).bytes()},
        {u"4bit_palette_shorter_than_its_count"_s, Bmp(4, 24, 8).palette(16, 2).bytes()},
        {u"24bit_with_a_palette"_s, Bmp(24, 3, 2).palette(4).bytes()},
        {u"pixels_past_the_end"_s, with32(plain, 10, std::uint32_t(plain.size() + 100))},
        {u"pixels_inside_the_header"_s, with32(plain, 10, 30)},
        {u"24bit_pixels_inside_the_v4_header"_s, Bmp(24, 4, 2).info(108).pixels_at(54).bytes()},
        {u"8bit_gap_before_the_pixels"_s, Bmp().pixels_at(14 + 40 + 1024 + 37).bytes()},
        {u"last_row_cut_short"_s, cut(plain, plain.size() - 1)},
        {u"header_only"_s, cut(plain, 54)},
        {u"file_header_only"_s, cut(plain, 14)},
        {u"0_wide"_s, with32(plain, 18, 0)},
        {u"0_high"_s, with32(plain, 22, 0)},
        {u"4096_wide"_s, with32(plain, 18, 4096)},
        {u"4097_high"_s, with32(plain, 22, 4097)},
        {u"planes_0"_s, with32(plain, 26, 8 << 16)},
    };
    return seeds;
}

// The build's pictures by kind ("8 bits 1x", "24 bits @2x"), smallest first.
QMap<QString, QFileInfoList> program_pictures(const QDir &program)
{
    QFileInfoList files = program.entryInfoList({u"*.bmp"_s}, QDir::Files, QDir::Size | QDir::Reversed);
    QMap<QString, QFileInfoList> kinds;
    for (const QFileInfo &info : files) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray head = file.read(30);
        if (head.size() < 30)
            continue;
        const QString kind =
            u"%1 bits %2"_s.arg(u16_at(head, 28)).arg(info.completeBaseName().endsWith(u"@2x") ? u"@2x"_s : u"1x"_s);
        kinds[kind] << info;
    }
    return kinds;
}

bool write(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_picture_seeds FOLDER PROGRAM_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QDir program(QString::fromLocal8Bit(argv[2]));

    const QMap<QString, QByteArray> seeds = hand_made();
    for (auto it = seeds.begin(); it != seeds.end(); ++it) {
        if (!write(folder, it.key(), it.value())) {
            std::fprintf(stderr, "fuzz_picture_seeds: cannot write into %s\n", argv[1]);
            return 1;
        }
    }

    const QMap<QString, QFileInfoList> kinds = program_pictures(program);
    for (const char *kind : {"8 bits 1x", "8 bits @2x", "24 bits 1x", "24 bits @2x"}) {
        if (!kinds.contains(QLatin1String(kind))) {
            std::fprintf(stderr, "fuzz_picture_seeds: %s holds no picture of %s\n", argv[2], kind);
            return 1;
        }
    }
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        for (const QFileInfo &info : it.value().mid(0, 2)) {
            QFile file(info.filePath());
            if (!file.open(QIODevice::ReadOnly) || !write(folder, info.fileName(), file.readAll())) {
                std::fprintf(stderr, "fuzz_picture_seeds: cannot copy %s\n", qPrintable(info.filePath()));
                return 1;
            }
        }
    }
    return 0;
}
