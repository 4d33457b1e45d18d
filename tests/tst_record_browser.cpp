// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"
#include "catalogue/double_size.h"
#include "catalogue/lookup.h"
#include "catalogue/number_conversion.h"
#include "catalogue/record_browser.h"

#include "catalogue_fixture.h"

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace brontolex;
using namespace brontolex::test;

namespace {

// The fixture catalogue with names chosen for the search: two pairs that
// agree in exactly 7 characters (the later one is never found by its own
// name), and one pair that agrees in 6 and differs at the 7th (each is found
// by its own name). A search key of 8 characters finds the later name of the
// first pair, one of 6 characters loses the later name of the second.
QString search_catalogue()
{
    // catalogue_bytes calls the lambda once per record number r with that record's fixture fields.
    // Records not named here keep their fixture names, such as "Dino 01" for record 1, as the
    // search rows rely on.
    const QByteArray bytes = catalogue_bytes([](int r, FixtureRecord &record) {
        switch (r) {
        // Tyrannosaurus (record 10) and Tyrannotitan (record 20) share the seven characters
        // "Tyranno", so a search for either stops at record 10.
        case 10:
            record.name = "Tyrannosaurus";
            break;
        case 20:
            record.name = "Tyrannotitan";
            break;
        // Apatosaurus (record 6) and Apatosuchus (record 15) agree in "Apatos" and part at the
        // seventh character, a against u, so each is found in its own record.
        case 6:
            record.name = "Apatosaurus";
            break;
        case 15:
            record.name = "Apatosuchus";
            break;
        case 30:
            record.name = "Rex";
            break; // shorter than the key
        }
    });
    // Only the first catalogue_length bytes become the catalogue text. Latin-1 turns each byte
    // into one character, so character positions equal byte positions.
    return QString::fromLatin1(bytes.left(catalogue_length));
}

// The species-list entry for a name: the 18-character field.
QString entry(const char *name)
{
    // leftJustified pads with spaces to 18 characters and does not cut a longer name.
    return QString::fromLatin1(name).leftJustified(18);
}

} // namespace

class TestRecordBrowser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void navigation_data();
    void navigation();
    void search_data();
    void search();
    void fields_past_the_end_data();
    void fields_past_the_end();

    void period_caption_data();
    void period_caption();
    void order_and_family_pictures_data();
    void order_and_family_pictures();
    void size_picture_data();
    void size_picture();
    void lenient_number_data();
    void lenient_number();
    void era_of_data();
    void era_of();
    void species_media_data();
    void species_media();
    void double_size_name_data();
    void double_size_name();
};

void TestRecordBrowser::navigation_data()
{
    // l: left arrow, r: right arrow, m: a search that finds nothing.
    QTest::addColumn<QString>("moves");
    // Expected rec_start: the 1-based position in the catalogue text where the current record
    // begins. record_start(n) gives it for record n.
    QTest::addColumn<int>("rec_start");

    // A freshly made browser stands on record 1.
    QTest::newRow("freshly loaded") << QString() << 1;
    QTest::newRow("first right") << u"r"_s << record_start(2);
    // Stepping left stops at record 1 instead of wrapping.
    QTest::newRow("left on record 1 stays on 1") << u"l"_s << 1;
    QTest::newRow("left twice on record 1") << u"ll"_s << 1;
    QTest::newRow("right then left") << u"rrl"_s << record_start(2);
    QTest::newRow("right up to the last record") << QString(44, u'r') << record_start(45);
    // Stepping right wraps from record 45 to record 1, unlike stepping left from record 1.
    QTest::newRow("right on record 45 wraps to 1") << QString(45, u'r') << 1;
    QTest::newRow("once round and one more") << QString(46, u'r') << record_start(2);
    QTest::newRow("left from record 45") << QString(44, u'r') + u'l' << record_start(44);
    // A failed search leaves rec_start at 18496, which is 45 × 411 + 1: one record length past the
    // start of record 45.
    QTest::newRow("a miss leaves rec_start past the end") << u"m"_s << 18496;
    // From the position a miss leaves, right wraps to record 1 and left gives record 45, as if the
    // browser stood on a 46th record.
    QTest::newRow("right after a miss gives record 1") << u"rrrmr"_s << 1;
    QTest::newRow("left after a miss gives record 45") << u"rrrml"_s << record_start(45);
}

void TestRecordBrowser::navigation()
{
    QFETCH(QString, moves);
    QFETCH(int, rec_start);

    RecordBrowser browser(search_catalogue());
    // Each character of moves is one step. Any letter other than l or r is a search that must
    // fail.
    for (const QChar move : moves) {
        if (move == u'l')
            browser.step_left();
        else if (move == u'r')
            browser.step_right();
        else
            QVERIFY(!browser.find(u"Nowhere saurus   "));
    }
    QCOMPARE(browser.rec_start(), rec_start);
    // Past the end there is no record to check, so only in-range positions are turned into a
    // record number. The formula is (rec_start - 1) / record_length + 1, so record_start(2) gives
    // 2.
    if (rec_start <= catalogue_end) {
        const int record = (rec_start - 1) / record_length + 1;
        QCOMPARE(browser.record(), record);
        QCOMPARE(browser.field(field::id), QString::fromLatin1(fixture_record(record).id));
    }
}

void TestRecordBrowser::search_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("record"); // 0: none, rec_start past the end

    QTest::newRow("the first record") << entry("Dino 01") << true << 1;
    QTest::newRow("the last record") << entry("Dino 45") << true << 45;
    QTest::newRow("a record in the middle") << entry("Dino 23") << true << 23;
    QTest::newRow("the earlier of two names sharing 7 characters") << entry("Tyrannosaurus") << true << 10;
    // The later of two names sharing seven characters is never reached, because the search stops
    // at the earlier record 10.
    QTest::newRow("the later of two names sharing 7 characters") << entry("Tyrannotitan") << true << 10;
    QTest::newRow("names that differ at the 7th character, first") << entry("Apatosaurus") << true << 6;
    QTest::newRow("names that differ at the 7th character, second") << entry("Apatosuchus") << true << 15;
    QTest::newRow("a name shorter than the key") << entry("Rex") << true << 30;
    QTest::newRow("the key alone") << u"Tyranno"_s << true << 10;
    // Characters after the seventh are ignored, so trailing text does not spoil the match.
    QTest::newRow("only the first 7 characters count") << u"Dino 07 and anything"_s << true << 7;
    // Unpadded "Dino" has fewer than seven characters and matches nothing. "Rex" matches only
    // because entry() padded it.
    QTest::newRow("a shorter key matches nothing") << u"Dino"_s << false << 0;
    // The comparison is exact: both case and a leading space count.
    QTest::newRow("capitals count") << entry("dino 05") << false << 0;
    QTest::newRow("a leading space counts") << entry(" Dino 05") << false << 0;
    QTest::newRow("not in the catalogue") << entry("Brachiosaurus") << false << 0;
    QTest::newRow("empty entry") << QString() << false << 0;
}

void TestRecordBrowser::search()
{
    QFETCH(QString, chosen);
    QFETCH(bool, found);
    QFETCH(int, record);

    RecordBrowser browser(search_catalogue());
    // Two steps put the browser on record 3, so finding record 1 shows that the search starts from
    // the first record rather than from the current one.
    browser.step_right(); // the search does not start from where it stands
    browser.step_right();
    QCOMPARE(browser.find(chosen), found);
    if (found) {
        QCOMPARE(browser.rec_start(), record_start(record));
        // The found name agrees with the key in the first seven characters. The key is padded to
        // seven only so that this check can compare them.
        QCOMPARE(browser.field(field::name).left(7), chosen.left(7).leftJustified(7));
    } else {
        // A miss moves the browser past the last record, where every field reads as empty.
        QCOMPARE(browser.rec_start(), 18496);
        QCOMPARE(browser.field(field::name), QString());
    }
}

void TestRecordBrowser::fields_past_the_end_data()
{
    QTest::addColumn<int>("record"); // 0: after a search that found nothing
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("size");

    // Every record's description is the same 263 characters. Record 45's runs past
    // catalogue_length, so only its first 168 are read.
    QTest::newRow("record 45 description is cut at 168") << 45 << u"description"_s << 168;
    QTest::newRow("record 44 description is whole") << 44 << u"description"_s << 263;
    // Record 45's marker field lies wholly before the cut and comes back in full.
    QTest::newRow("record 45 markers are whole") << 45 << u"marker2_y"_s << 3;
    QTest::newRow("no id after a miss") << 0 << u"id"_s << 0;
    QTest::newRow("no description after a miss") << 0 << u"description"_s << 0;
}

void TestRecordBrowser::fields_past_the_end()
{
    QFETCH(int, record);
    QFETCH(QString, field);
    QFETCH(int, size);

    // The 26-character sentence repeated 11 times gives 286 characters, which are cut to 263 for
    // every record's description.
    const QByteArray long_text = QByteArray("The end of the catalogue. ").repeated(11).left(263);
    const QByteArray bytes = catalogue_bytes([&](int, FixtureRecord &r) { r.description = long_text; });
    RecordBrowser browser(QString::fromLatin1(bytes.left(catalogue_length)));
    // Record 0 stands for the position that a failed search leaves.
    if (record == 0)
        QVERIFY(!browser.find(u"Nowhere"));
    // The browser starts on record 1, so record - 1 steps right reach the wanted record.
    for (int r = 1; r < record; ++r)
        browser.step_right();

    const FieldSpec *layout = nullptr;
    // Finds the field's layout by its name in record_fields. The QVERIFY below ends the row if no
    // field has that name.
    for (const FieldSpec &candidate : record_fields) {
        if (latin1(candidate.name) == field)
            layout = &candidate;
    }
    QVERIFY(layout);
    const QString value = browser.field(*layout);
    QCOMPARE(value.size(), size);
    // A cut description must be the start of the full text, not some other slice.
    if (field == u"description" && size > 0)
        QCOMPARE(value, QString::fromLatin1(long_text.left(size)));
}

void TestRecordBrowser::period_caption_data()
{
    QTest::addColumn<QString>("caption"); // text_time after the record wrote its code
    QTest::addColumn<QString>("period");  // empty: the caption stays

    // Only a space followed by one of these seven upper-case codes has a row. The match is exact,
    // so lower case, a missing or extra space, or a caption that is already expanded gives no
    // result.
    QTest::newRow("LJ") << u" LJ"_s << u" LATE JURASSIC"_s;
    QTest::newRow("LT") << u" LT"_s << u" LATE TRIASSIC"_s;
    QTest::newRow("LC") << u" LC"_s << u" LATE CRETACEOUS"_s;
    QTest::newRow("EJ") << u" EJ"_s << u" EARLY JURASSIC"_s;
    QTest::newRow("ET") << u" ET"_s << u" EARLY TRIASSIC"_s;
    QTest::newRow("EC") << u" EC"_s << u" EARLY CRETACEOUS"_s;
    QTest::newRow("MT") << u" MT"_s << u" MIDDLE TRIASSIC"_s;
    QTest::newRow("middle Jurassic has no row") << u" MJ"_s << QString();
    QTest::newRow("middle Cretaceous has no row") << u" MC"_s << QString();
    QTest::newRow("small letters") << u" lj"_s << QString();
    QTest::newRow("without the space") << u"LJ"_s << QString();
    QTest::newRow("with a trailing space") << u" LJ "_s << QString();
    QTest::newRow("a period caption already") << u" LATE JURASSIC"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestRecordBrowser::period_caption()
{
    QFETCH(QString, caption);
    QFETCH(QString, period);

    const std::optional<QString> looked_up = brontolex::period_caption(caption);
    // The lookup returns a value exactly when the row expects a period.
    QCOMPARE(looked_up.has_value(), !period.isEmpty());
    if (looked_up)
        QCOMPARE(*looked_up, period);
}

void TestRecordBrowser::order_and_family_pictures_data()
{
    QTest::addColumn<bool>("family"); // false: the order panel
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("picture"); // empty: no picture

    // Order rows test order_picture and family rows test family_picture; the first column chooses
    // between them.
    const auto order = [](const char *row, const QString &caption, const char *picture) {
        QTest::newRow(row) << false << caption << QString::fromLatin1(picture);
    };
    const auto family = [](const char *row, const QString &caption, const char *picture) {
        QTest::newRow(row) << true << caption << QString::fromLatin1(picture);
    };
    // Captions are matched as whole 19-character fields: a leading space and the name padded to
    // 18. One space fewer or more finds nothing.
    order("SAURISCHIA", u" SAURISCHIA        "_s, "ord_saur.bmp");
    order("ORNITHISCHIA", u" ORNITHISCHIA      "_s, "ord_orn.bmp");
    order("order in small letters", u" Saurischia        "_s, "");
    order("order without its trailing spaces", u" SAURISCHIA"_s, "");
    order("order one trailing space short", u" ORNITHISCHIA     "_s, "");
    order("order one trailing space more", u" ORNITHISCHIA       "_s, "");
    order("order without the leading space", u"SAURISCHIA         "_s, "");
    // The order and family tables are separate, so a caption from one is not found in the other.
    order("a family is no order", u" CARNOSAURS        "_s, "");

    family("ANKYLOSAURIA", u" ANKYLOSAURIA      "_s, "treeankl.bmp");
    family("CERATOPSIA", u" CERATOPSIA        "_s, "treecera.bmp");
    // PACHYCEPHALOSAURIA is 18 characters and needs no padding. With an extra trailing space the
    // field is 20 characters and fails.
    family("PACHYCEPHALOSAURIA fills the field", u" PACHYCEPHALOSAURIA"_s, "treepach.bmp");
    family("BRACHIOSAURIDS", u" BRACHIOSAURIDS    "_s, "treebrac.bmp");
    family("CARNOSAURS", u" CARNOSAURS        "_s, "treecarn.bmp");
    family("COELUROSAURS", u" COELUROSAURS      "_s, "treecoel.bmp");
    family("DIPLODOCIDS", u" DIPLODOCIDS       "_s, "treedipl.bmp");
    family("DROMAEOSAURIDS", u" DROMAEOSAURIDS    "_s, "treedrom.bmp");
    family("FABROSAURIDS", u" FABROSAURIDS      "_s, "treefabr.bmp");
    family("HADROSAURIDS", u" HADROSAURIDS      "_s, "treehadr.bmp");
    family("HETERODONTOSAURID", u" HETERODONTOSAURID "_s, "treehetr.bmp");
    family("HYPSILOPHODONTIDS", u" HYPSILOPHODONTIDS "_s, "treehyps.bmp");
    family("IGUANODONTIDS", u" IGUANODONTIDS     "_s, "treeigua.bmp");
    family("STEGOSAURIA", u" STEGOSAURIA       "_s, "treesteg.bmp");
    family("ORNITHOMIMOSAURS", u" ORNITHOMIMOSAURS  "_s, "treeorni.bmp");
    family("PROSAUROPODS", u" PROSAUROPODS      "_s, "treepro.bmp");
    family("SAUROPODS MISC", u" SAUROPODS MISC    "_s, "treemsau.bmp");
    family("SAURORNITHOIDIDS", u" SAURORNITHOIDIDS  "_s, "treesaur.bmp");
    family("THEROPODA MISC", u" THEROPODA MISC    "_s, "treemthe.bmp");
    family("TYRANNOSAURIDS", u" TYRANNOSAURIDS    "_s, "treetyra.bmp");
    family("family in small letters", u" carnosaurs        "_s, "");
    family("family one trailing space short", u" CARNOSAURS       "_s, "");
    family("family one trailing space more", u" CARNOSAURS         "_s, "");
    family("HETERODONTOSAURID without its trailing space", u" HETERODONTOSAURID"_s, "");
    family("PACHYCEPHALOSAURIA with a space more", u" PACHYCEPHALOSAURIA "_s, "");
    family("PACHYCEPHALOSAURIA without the leading space", u"PACHYCEPHALOSAURIA"_s, "");
    family("an order is no family", u" SAURISCHIA        "_s, "");
    family("empty family", QString(), "");
}

void TestRecordBrowser::order_and_family_pictures()
{
    QFETCH(bool, family);
    QFETCH(QString, caption);
    QFETCH(QString, picture);

    const std::optional<QString> found = family ? family_picture(caption) : order_picture(caption);
    // value_or turns a missing picture into the empty string the row expects.
    QCOMPARE(found.value_or(QString()), picture);
}

void TestRecordBrowser::size_picture_data()
{
    QTest::addColumn<double>("length_ft");
    QTest::addColumn<QString>("picture"); // empty: no picture

    // Lengths are in feet. 0 and 100 still get a picture, while 101, -5 and the fractions between
    // ranges (4.5, 23.5, 40.5) get none.
    QTest::newRow("2") << 2.0 << u"sp_0to3.bmp"_s;
    QTest::newRow("3") << 3.0 << u"sp_3to7.bmp"_s;
    // Some single lengths, such as 9, 29 and 31, get a picture of their own instead of the picture
    // of the range around them.
    QTest::newRow("9 has a picture of its own") << 9.0 << u"sp_proto.bmp"_s;
    // 11 falls in the range before the one that holds 12.
    QTest::newRow("11 belongs to the earlier range") << 11.0 << u"sp_5to7.bmp"_s;
    QTest::newRow("12") << 12.0 << u"sp_10to15.bmp"_s;
    QTest::newRow("29 has a picture of its own") << 29.0 << u"sp_tri.bmp"_s;
    QTest::newRow("30") << 30.0 << u"sp_25to40.bmp"_s;
    QTest::newRow("31 has a picture of its own") << 31.0 << u"sp_steg.bmp"_s;
    QTest::newRow("60") << 60.0 << u"sp_70up.bmp"_s;
    QTest::newRow("99") << 99.0 << u"sp_70up.bmp"_s;
    QTest::newRow("0") << 0.0 << u"sp_0to3.bmp"_s;
    QTest::newRow("100") << 100.0 << u"sp_70up.bmp"_s;
    QTest::newRow("101") << 101.0 << QString();
    QTest::newRow("-5") << -5.0 << QString();
    QTest::newRow("4.5 lies between two ranges") << 4.5 << QString();
    QTest::newRow("23.5 lies between 23 and 24") << 23.5 << QString();
    QTest::newRow("40.5 lies between 40 and 41") << 40.5 << QString();
}

void TestRecordBrowser::size_picture()
{
    QFETCH(double, length_ft);
    QFETCH(QString, picture);
    QCOMPARE(brontolex::size_picture(length_ft).value_or(QString()), picture);
}

void TestRecordBrowser::lenient_number_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // Leading spaces and tabs are skipped, and a sign counts only when it touches the number.
    QTest::newRow("spaces before") << u"  7"_s << 7.0;
    QTest::newRow("tab before") << u"\t12"_s << 12.0;
    QTest::newRow("tabs and spaces before") << u" \t \t3.5"_s << 3.5;
    QTest::newRow("space after") << u"7 "_s << 7.0;
    QTest::newRow("minus") << u"-5"_s << -5.0;
    QTest::newRow("plus") << u"+3"_s << 3.0;
    QTest::newRow("fraction") << u"4.5"_s << 4.5;
    QTest::newRow("fraction without a whole part") << u" .5"_s << 0.5;
    // Text with no number gives 0, and no failure is reported.
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("spaces only") << u"  "_s << 0.0;
    QTest::newRow("letters") << u"ab"_s << 0.0;
    // Reading stops at the first character that cannot continue the number, so "1a" gives 1.
    QTest::newRow("digit then letter") << u"1a"_s << 1.0;
    QTest::newRow("space between sign and digit") << u"- 5"_s << 0.0;
    QTest::newRow("two digits") << u"23"_s << 23.0;
}

void TestRecordBrowser::lenient_number()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(brontolex::lenient_number(text), value);
}

void TestRecordBrowser::era_of_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("era"); // an Era, or -1 for none

    const int none = -1;
    // Only the seven full captions that period_caption produces map to an era, each by its last
    // word.
    QTest::newRow("LATE JURASSIC") << u" LATE JURASSIC"_s << int(Era::jurassic);
    QTest::newRow("LATE TRIASSIC") << u" LATE TRIASSIC"_s << int(Era::triassic);
    QTest::newRow("LATE CRETACEOUS") << u" LATE CRETACEOUS"_s << int(Era::cretaceous);
    QTest::newRow("EARLY JURASSIC") << u" EARLY JURASSIC"_s << int(Era::jurassic);
    QTest::newRow("EARLY TRIASSIC") << u" EARLY TRIASSIC"_s << int(Era::triassic);
    QTest::newRow("EARLY CRETACEOUS") << u" EARLY CRETACEOUS"_s << int(Era::cretaceous);
    QTest::newRow("MIDDLE TRIASSIC") << u" MIDDLE TRIASSIC"_s << int(Era::triassic);
    // An unexpanded two-letter code, MIDDLE JURASSIC, or a caption without its leading space gives
    // no era.
    QTest::newRow("a code the period table left as it was") << u" LJ"_s << none;
    QTest::newRow("MIDDLE JURASSIC has no row") << u" MIDDLE JURASSIC"_s << none;
    QTest::newRow("without the leading space") << u"LATE JURASSIC"_s << none;
    QTest::newRow("empty") << QString() << none;
}

void TestRecordBrowser::era_of()
{
    QFETCH(QString, caption);
    QFETCH(int, era);
    const std::optional<Era> found = brontolex::era_of(caption);
    // -1 stands for no era, so found and missing results compare as plain ints.
    QCOMPARE(found ? int(*found) : -1, era);
}

void TestRecordBrowser::species_media_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("picture"); // empty: no row
    QTest::addColumn<QString>("sound");

    // Rows are looked up by the exact two-digit id, 01 to 45.
    QTest::newRow("01") << u"01"_s << u"allo.bmp"_s << u"allo.wav"_s;
    // Picture and sound names are stored separately and need not share a stem.
    QTest::newRow("18: picture and sound stems differ") << u"18"_s << u"drypto.bmp"_s << u"velo.wav"_s;
    QTest::newRow("42") << u"42"_s << u"tyranno.bmp"_s << u"tera.wav"_s;
    // Two ids may name the same picture.
    QTest::newRow("43 shares 42's picture") << u"43"_s << u"tyranno.bmp"_s << u"tyra.wav"_s;
    QTest::newRow("45") << u"45"_s << u"troodon.bmp"_s << u"troo.wav"_s;
    // Ids are matched as written, with no trimming and no reading as a number, so " 1", "1" and
    // "00" find nothing.
    QTest::newRow("leading space") << u" 1"_s << QString() << QString();
    QTest::newRow("trailing space") << u"1 "_s << QString() << QString();
    QTest::newRow("one digit") << u"1"_s << QString() << QString();
    QTest::newRow("46") << u"46"_s << QString() << QString();
    QTest::newRow("00") << u"00"_s << QString() << QString();
    QTest::newRow("letters") << u"ab"_s << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestRecordBrowser::species_media()
{
    QFETCH(QString, id);
    QFETCH(QString, picture);
    QFETCH(QString, sound);

    const SpeciesMedia *media = brontolex::species_media(id);
    // A null pointer means no row. The row expects one exactly when it names a picture.
    QCOMPARE(media != nullptr, !picture.isEmpty());
    if (media) {
        QCOMPARE(latin1(media->picture), picture);
        QCOMPARE(latin1(media->sound), sound);
        // The returned row carries the id that was asked for.
        QCOMPARE(latin1(media->id), id);
    }
}

// The one name rule the generators write twice-as-large drawings by and the
// windows read them by: "@2x" goes before the extension of the path's last
// part, and at the end where that part has none.
void TestRecordBrowser::double_size_name_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("double_size");

    // The extension starts at the last dot in the part after the last slash or colon, and "@2x" is
    // inserted just before it.
    QTest::newRow("file name") << u"anch.bmp"_s << u"anch@2x.bmp"_s;
    QTest::newRow("two dots: the last ends the name") << u"anch.old.bmp"_s << u"anch.old@2x.bmp"_s;
    QTest::newRow("no extension") << u"anch"_s << u"anch@2x"_s;
    QTest::newRow("ends in a dot") << u"anch."_s << u"anch@2x."_s;
    // A name that is only an extension gets "@2x" at its very start.
    QTest::newRow("only an extension") << u".bmp"_s << u"@2x.bmp"_s;
    // An empty name becomes just "@2x".
    QTest::newRow("empty") << QString() << u"@2x"_s;
    QTest::newRow("in a folder") << u"/opt/brontolex/anch.bmp"_s << u"/opt/brontolex/anch@2x.bmp"_s;
    QTest::newRow("dotted folder") << u"/home/ann/.local/lib/brontolex/anch.bmp"_s
                                   << u"/home/ann/.local/lib/brontolex/anch@2x.bmp"_s;
    // Dots in a folder or before a colon are not an extension. With no dot in the last part, "@2x"
    // goes at the end.
    QTest::newRow("dotted folder, no extension") << u"pictures.v2/anch"_s << u"pictures.v2/anch@2x"_s;
    // A path ending in a slash has an empty last part, so "@2x" is appended after the slash.
    QTest::newRow("folder ending in a slash") << u"pictures.v2/"_s << u"pictures.v2/@2x"_s;
    QTest::newRow("compiled in") << u":/design/title.bmp"_s << u":/design/title@2x.bmp"_s;
    // A colon separates parts as a slash does, both in Qt resource paths and in search-path
    // prefixes.
    QTest::newRow("search path") << u"match:tyr.bmp"_s << u"match:tyr@2x.bmp"_s;
    QTest::newRow("dotted search path, no extension") << u"cards.v2:tyr"_s << u"cards.v2:tyr@2x"_s;
}

void TestRecordBrowser::double_size_name()
{
    QFETCH(QString, name);
    QFETCH(QString, double_size);
    QCOMPARE(brontolex::double_size_name(name), double_size);
}

QTEST_GUILESS_MAIN(TestRecordBrowser)
#include "tst_record_browser.moc"
