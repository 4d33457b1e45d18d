// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the catalogue read from arbitrary bytes, every field of
// every record cut out and converted both ways, and the record browser
// driven by the input. Built only by scripts/fuzz.sh.
//
// The input is read through read_catalogue_text itself (from a memory file),
// and, because a short file never gets past that function, decoded again with
// from_windows1252 so that the field reader also sees texts of every length.
// Beyond crashes and sanitizer reports, the promises the headers make are
// checked: a field is never longer than its width and always the text at its
// place, a browser step leaves the cursor on a record start.

#include "catalogue/catalogue.h"
#include "catalogue/number_conversion.h"
#include "catalogue/record_browser.h"
#include "catalogue/record_layout.h"
#include "catalogue/windows1252.h"

#include "memory_file.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace brontolex;

namespace {

void broken(const char *promise)
{
    std::fprintf(stderr, "fuzz_catalogue: broken promise: %s\n", promise);
    std::abort();
}

void check(bool kept, const char *promise)
{
    if (!kept)
        broken(promise);
}

// Takes numbers from the input's bytes, after the catalogue has used them.
class Stream
{
public:
    Stream(const std::uint8_t *data, std::size_t size)
        : data_(data)
        , size_(size)
    { }
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::int32_t int32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | byte();
        return static_cast<std::int32_t>(value);
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

std::optional<QString> read_through_file(const std::uint8_t *data, std::size_t size)
{
    const MemoryFile file("dino.txt", data, size);
    QString error;
    std::optional<QString> text = read_catalogue_text(file.path(), &error);
    if (text) {
        check(text->size() == catalogue_length, "a catalogue read is catalogue_length characters");
        check(size >= std::size_t(catalogue_length), "only a long enough file reads");
    } else {
        check(!error.isEmpty(), "a failed read says why");
        check(size < std::size_t(catalogue_length), "a long enough file always reads");
    }
    return text;
}

void convert(QStringView field)
{
    const std::optional<int> strict = strict_number(field);
    if (strict)
        check(*strict >= -1'000'000'000 && *strict <= 1'000'000'000, "a strict number is no larger than 10^9");
    const double lenient = lenient_number(field);
    if (strict)
        check(lenient == double(*strict), "a strict number reads the same leniently");
    // The lookups take whatever a field holds.
    (void)size_picture(lenient);
    (void)period_caption(field);
    (void)species_media(field);
    (void)order_picture(field);
    (void)family_picture(field);
    (void)era_of(field);
}

void read_at(const QString &text, int rec_start)
{
    for (const FieldSpec &layout : record_fields) {
        const QString value = read_field(text, rec_start, layout);
        check(value.size() <= layout.width, "a field is no wider than its width");
        const qsizetype from = qsizetype(rec_start) - 1 + layout.offset;
        if (from >= 0 && from < text.size())
            check(value == QStringView(text).mid(from, value.size())
                      && (value.size() == layout.width || from + value.size() == text.size()),
                  "a field is the text at its place, cut only by the text's end");
        else
            check(value.isEmpty(), "a field outside the text is empty");
        convert(value);
    }
}

void check_cursor(const RecordBrowser &browser, const char *promise)
{
    const int at = browser.rec_start();
    check(at >= 1 && at <= catalogue_end && (at - 1) % record_length == 0, promise);
    check(browser.record() >= 1 && browser.record() <= record_count, promise);
}

void browse(const QString &text, Stream &input)
{
    const QStringList names = catalogue_names(text);
    check(names.size() == record_count, "one name per record");
    for (qsizetype i = 1; i < names.size(); ++i)
        (void)species_list_less(names[i - 1], names[i]);

    RecordBrowser browser(text);
    check_cursor(browser, "a new browser stands on record 1");
    for (int r = 1; r <= record_count; ++r)
        read_at(text, record_start(r));

    for (int step = 0; step < 64 && !input.empty(); ++step) {
        const std::uint8_t what = input.byte();
        switch (what % 4) {
        case 0:
            browser.step_left();
            check_cursor(browser, "the left arrow stays on a record");
            break;
        case 1:
            browser.step_right();
            check_cursor(browser, "the right arrow stays on a record");
            break;
        case 2: {
            // A name the list holds, or a piece of the text, as the entry.
            const QString entry = what & 4 ? names.value(input.byte() % record_count)
                                           : text.mid(input.int32() % (text.size() + 1), input.byte() % 24);
            if (browser.find(entry)) {
                check_cursor(browser, "a search that finds stands on a record");
                check(QStringView(browser.field(field::name)).left(search_key_length)
                          == QStringView(entry).left(search_key_length),
                      "a search finds a record whose name agrees with the entry");
            } else {
                check(browser.rec_start() == search_missed, "a search that misses stands at search_missed");
                for (const QString &name : names)
                    check(QStringView(name).left(search_key_length) != QStringView(entry).left(search_key_length),
                          "a search misses only when no name agrees");
            }
            break;
        }
        case 3:
            read_at(text, input.int32());
            break;
        }
        for (const FieldSpec &layout : record_fields) {
            const QString value = browser.field(layout);
            check(value == read_field(text, browser.rec_start(), layout), "the browser's field is the text's");
            convert(value);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (const std::optional<QString> text = read_through_file(data, size)) {
        // The catalogue's own bytes are also the browsing script, read from
        // the end, so a mutation near the end changes what is done.
        Stream script(data + catalogue_length, size - std::size_t(catalogue_length));
        Stream fallback(data, size);
        browse(*text, script.empty() ? fallback : script);
    }

    // Any text at all: the reader promises never to fail past the end.
    const QString any = from_windows1252(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    check(any.size() == qsizetype(size), "one character per byte");
    Stream input(data, size);
    for (int r = 1; r <= record_count; ++r)
        read_at(any, record_start(r));
    for (int i = 0; i < 16 && !input.empty(); ++i)
        read_at(any, input.int32());
    convert(QStringView(any).left(64));
    return 0;
}
