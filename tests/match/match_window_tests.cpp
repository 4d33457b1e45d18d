// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_text.h"
#include "match_fixture.h"
#include "scripted_random.h"

#include "catalogue/lookup.h"
#include "match/match_window.h"
#include "toolkit/image_box.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <memory>
#include <span>

using namespace brontolex;
using namespace brontolex::test;
using namespace Qt::StringLiterals;

namespace {

// Looks up a label by object name; a label of that name must exist in the window.
QString label_text(const MatchWindow &form, const QString &name)
{
    return form.findChild<QLabel *>(name)->text();
}

} // namespace

// The match window as it is made, its menu, the deals and the card backs.
class TestMatchWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test gets fresh pictures on the search path and a new, empty host folder, so back files
    // written by one test never reach the next. The window is made but not opened.
    void init();
    void cleanup();

    void new_window();
    void design_cards_data();
    void design_cards();
    void labels_data();
    void labels();
    void menu();
    void missing_pictures_leave_empty_boxes();

    void deal_places_the_cards_data();
    void deal_places_the_cards();
    void deal_commands_data();
    void deal_commands();
    void every_deal_puts_one_card_in_each_cell();

    void card_back_data();
    void card_back();
    void card_back_load_order();
    void stretched_box_data();
    void stretched_box();

private:
    std::unique_ptr<FixturePictures> pictures_;
    std::unique_ptr<QTemporaryDir> folder_;
    QStringList log_;
    std::unique_ptr<RecordingHost> host_;
    ScriptedRandom random_;
    QPointer<MatchWindow> form_;

    // Opens form_; false if the window never shows, which the calling test
    // must stop at.
    [[nodiscard]] bool open_form();
};

void TestMatchWindow::init()
{
    pictures_ = std::make_unique<FixturePictures>();
    folder_ = std::make_unique<QTemporaryDir>();
    log_.clear();
    host_ = std::make_unique<RecordingHost>(folder_->path(), log_);
    random_ = ScriptedRandom();
    form_ = new MatchWindow(*host_, random_);
}

// Only the window is deleted; a test that let the window delete itself leaves form_ null, so
// nothing is freed twice.
void TestMatchWindow::cleanup()
{
    delete form_.data();
}

bool TestMatchWindow::open_form()
{
    form_->open();
    return QTest::qWaitForWindowExposed(form_);
}

// Before open() the window is hidden and disabled, with no back file and no deal. After it, the
// window has a fixed size and a set place, and its 363 by 300 client area lies under the menu bar.
void TestMatchWindow::new_window()
{
    MatchWindow &form = *form_;
    QVERIFY(form.isHidden());
    QVERIFY(!form.isEnabled());
    QCOMPARE(form.objectName(), u"match_form"_s);
    QCOMPARE(form.windowTitle(), u"VaziRurod"_s);
    QVERIFY(form.isWindow());
    // Qt adds the system menu that holds the close button.
    QCOMPARE(form.windowFlags() & ~Qt::WindowSystemMenuHint, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                                 | Qt::WindowCloseButtonHint
                                                                 | Qt::MSWindowsFixedSizeDialogHint);
    QVERIFY(form.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(form.windowModality(), Qt::NonModal);
    QCOMPARE(label_text(form, u"Label5"_s), u"0"_s);
    QCOMPARE(label_text(form, u"Label1"_s), u"0"_s);
    QCOMPARE(form.rules().turn_clicks(), 0);
    QCOMPARE(form.back_file(), QString());
    QCOMPARE(random_.reseeds(), 0); // no deal until the menu asks

    QVERIFY(open_form());
    QVERIFY(form.isVisible());
    QVERIFY(form.isEnabled());
    QCOMPARE(form.pos(), QPoint(127, 143));
    QWidget *client = form.client_area();
    QCOMPARE(client->size(), QSize(363, 300));
    QCOMPARE(client->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x00));
    QVERIFY(client->autoFillBackground());
    // The client area lies below the menu bar, and the window cannot grow.
    auto *bar = form.findChild<QMenuBar *>();
    QCOMPARE(client->y(), bar->geometry().bottom() + 1);
    // The window's height is the client area's 300 plus the menu bar's height, since the client
    // area sits right under the bar.
    QCOMPARE(form.size(), QSize(363, 300 + bar->height()));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    // There are 32 boxes because each of 16 cells holds a face and a back; design_cards checks
    // four boxes per design name.
    QCOMPARE(form.findChildren<ImageBox *>().size(), 32);
}

namespace {

// Where one face of a card lies on the window, the card named by its array's
// design name: one row of a card table.
struct CardCell
{
    // array is the object name every box of that card carries; face is 0 or 1, and left and top
    // give the box's corner in the client area.
    const char *array;
    int face, left, top;
};

// Adds one row per cell, named like "tyr card 0", with the array name, face index and corner as
// its columns.
void add_card_rows(std::span<const CardCell> cells)
{
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("face_index");
    QTest::addColumn<QPoint>("place");
    for (const CardCell &cell : cells) {
        QTest::addRow("%s card %d", cell.array, cell.face)
            << QString::fromLatin1(cell.array) << cell.face << QPoint(cell.left, cell.top);
    }
}

} // namespace

// The places before any deal. Columns lie at x 20, 100, 180 and 260 and rows at y 40, 100, 160 and
// 220, so the 80 by 60 cards touch without overlapping.
void TestMatchWindow::design_cards_data()
{
    const CardCell cells[] = {
        {"troo", 0, 20, 40},   {"ankly", 1, 100, 40},  {"tricer", 0, 180, 40}, {"tricer", 1, 260, 40},
        {"tyr", 0, 20, 100},   {"diplo", 1, 100, 100}, {"carn", 0, 180, 100},  {"carn", 1, 260, 100},
        {"diplo", 0, 20, 160}, {"tyr", 1, 100, 160},   {"avim", 0, 180, 160},  {"avim", 1, 260, 160},
        {"ankly", 0, 20, 220}, {"troo", 1, 100, 220},  {"steg", 0, 180, 220},  {"steg", 1, 260, 220},
    };
    add_card_rows(cells);
}

void TestMatchWindow::design_cards()
{
    QFETCH(QString, array);
    QFETCH(int, face_index);
    QFETCH(QPoint, place);

    // No deal is asked for, so the window shows its starting places.
    QVERIFY(open_form());
    MatchWindow &form = *form_;
    const std::optional<Card> card = card_named(array.toStdString());
    QVERIFY(card);
    ImageBox *face = form.card(*card, face_index);
    // The back of face index i is index i + 2 and lies in the same place.
    ImageBox *back = form.card(*card, face_index + 2);
    QVERIFY(face && back);
    for (ImageBox *box : {face, back}) {
        QCOMPARE(box->objectName(), array);
        QCOMPARE(box->parentWidget(), form.client_area());
        QCOMPARE(box->geometry(), QRect(place, QSize(80, 60)));
        QVERIFY(box->isVisible());
        QVERIFY(box->stretched());
        QVERIFY(box->bordered());
    }
    QCOMPARE(face->property("index"), QVariant(face_index));
    QCOMPARE(back->property("index"), QVariant(face_index + 2));
    // Faces are disabled and backs enabled, so only a back takes a click.
    QVERIFY(!face->isEnabled());
    QVERIFY(back->isEnabled());
    QCOMPARE(picture_colour(face), FixturePictures::face_colour(*card));
    QCOMPARE(picture_colour(back), FixturePictures::back_colour());
    // The back lies above its face.
    QCOMPARE(form.client_area()->childAt(place + QPoint(40, 30)), back);
    // The window's boxes of this array: exactly four, index 0 to 3.
    QList<int> indexes;
    // Looking up by name also shows that only these four boxes carry this name.
    for (ImageBox *box : form.findChildren<ImageBox *>(array))
        indexes << box->property("index").toInt();
    std::sort(indexes.begin(), indexes.end());
    QCOMPARE(indexes, (QList<int>{0, 1, 2, 3}));
}

// Label5 holds the tries and Label1 the score, and both start at 0. Only the title words Dino and
// Match use 24 points.
void TestMatchWindow::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("centred");

    const QColor yellow(0xFF, 0xFF, 0x00);
    const QColor cyan(0x00, 0xFF, 0xFF);
    QTest::newRow("Label3") << u"Label3"_s << QRect(15, -2, 87, 42) << u"Dino"_s << yellow << 24 << true;
    QTest::newRow("Label6") << u"Label6"_s << QRect(99, -2, 99, 42) << u"Match"_s << cyan << 24 << true;
    QTest::newRow("Label4") << u"Label4"_s << QRect(205, 10, 45, 19) << u"Tries"_s << yellow << 12 << false;
    QTest::newRow("Label5") << u"Label5"_s << QRect(251, 10, 19, 21) << u"0"_s << cyan << 12 << false;
    QTest::newRow("Label2") << u"Label2"_s << QRect(280, 10, 45, 20) << u"Score"_s << yellow << 12 << false;
    QTest::newRow("Label1") << u"Label1"_s << QRect(322, 10, 30, 20) << u"0"_s << cyan << 12 << true;
}

void TestMatchWindow::labels()
{
    QFETCH(QString, name);
    QFETCH(bool, centred);

    QVERIFY(open_form());
    MatchWindow &form = *form_;
    const QList<QLabel *> found = form.findChildren<QLabel *>(name);
    QCOMPARE(found.size(), 1);
    const QLabel *label = found.first();
    QCOMPARE(label->parentWidget(), form.client_area());
    QTEST(label->geometry(), "geometry");
    QTEST(label->text(), "text");
    QTEST(label->palette().color(QPalette::WindowText), "colour");
    QCOMPARE(label->font().family(), u"Comic Sans MS"_s);
    // Truncated to whole points to compare with the row.
    QTEST(int(label->font().pointSizeF()), "points");
    QVERIFY(!label->font().bold());
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(!label->autoFillBackground());
    // Only the horizontal part of the alignment is compared.
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, centred ? Qt::AlignHCenter : Qt::AlignLeft);
}

// One File menu, whose items carry the object names that other tests find with findChild; the Card
// Back submenu is its third item.
void TestMatchWindow::menu()
{
    QVERIFY(open_form());
    MatchWindow &form = *form_;
    auto *bar = form.findChild<QMenuBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->actions().size(), 1);
    QAction *file_item = bar->actions().first();
    QCOMPARE(file_item->objectName(), u"filemenu"_s);
    QCOMPARE(file_item->text(), u"&File"_s);
    QMenu *file = file_item->menu();
    QCOMPARE(file->objectName(), u"filemenu"_s);

    const auto describe = [](const QMenu *menu) {
        QStringList items;
        for (const QAction *item : menu->actions()) {
            items << item->objectName() + u'=' + item->text();
            // No shortcuts and no check marks anywhere.
            if (!item->shortcut().isEmpty() || item->isCheckable() || item->isSeparator())
                items << u"unexpected: "_s + item->objectName();
        }
        return items;
    };
    QCOMPARE(describe(file),
             (QStringList{u"new=New"_s, u"shuffle2=&Shuffle"_s, u"cardback=&Card Back"_s, u"exitmatch=E&xit"_s}));
    QMenu *backs = file->actions()[2]->menu();
    QVERIFY(backs);
    QCOMPARE(backs->objectName(), u"cardback"_s);
    QCOMPARE(describe(backs), (QStringList{u"cardtri=Triceratops"_s, u"cardtree=Trees"_s, u"cardspit=Spitter"_s}));
}

void TestMatchWindow::missing_pictures_leave_empty_boxes()
{
    // Only the compiled-in pictures to look at; where they are not built
    // yet the boxes stay empty and the game still plays.
    QTemporaryDir empty;
    // The empty folder comes first, so only resources under :/match can supply a picture. This
    // replaces the folder that FixturePictures set in init.
    QDir::setSearchPaths(u"match"_s, {empty.path(), u":/match"_s});
    MatchWindow form(*host_, random_);
    form.open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const CardRow &row : card_table) {
        const bool built = QFile::exists(u":/match/"_s + latin1(row.picture));
        // A face has a picture only when its resource exists, and each box keeps its 80 by 60 size
        // either way.
        QCOMPARE(form.card(row.card, 0)->picture().isNull(), !built);
        QCOMPARE(form.card(row.card, 1)->size(), QSize(80, 60));
    }
    QCOMPARE(form.card(Card::tyrannosaurus, 2)->picture().isNull(), !QFile::exists(u":/match/back.bmp"_s));
    // deal_cards() is called directly, without the menu command.
    form.deal_cards();
    click(form, Card::tyrannosaurus, 2);
    QCOMPARE(form.rules().turn_clicks(), 1);
    QVERIFY(form.card(Card::tyrannosaurus, 2)->isHidden());
}

// For example, a card drawn at position 6 lies in column 1, row 1, which is x 20 + 80 = 100 and y
// 40 + 60 = 100.
void TestMatchWindow::deal_places_the_cards_data()
{
    // A deal whose draws give position p column (p - 1) % 4, row (p - 1) / 4.
    const CardCell cells[] = {
        {"ankly", 0, 20, 40},  {"ankly", 1, 100, 40},  {"tricer", 0, 180, 40}, {"tricer", 1, 260, 40},
        {"carn", 0, 20, 100},  {"carn", 1, 100, 100},  {"tyr", 0, 180, 100},   {"tyr", 1, 260, 100},
        {"diplo", 0, 20, 160}, {"diplo", 1, 100, 160}, {"avim", 0, 180, 160},  {"avim", 1, 260, 160},
        {"steg", 0, 20, 220},  {"steg", 1, 100, 220},  {"troo", 0, 180, 220},  {"troo", 1, 260, 220},
    };
    add_card_rows(cells);
}

void TestMatchWindow::deal_places_the_cards()
{
    QFETCH(QString, array);
    QFETCH(int, face_index);
    QFETCH(QPoint, place);

    QVERIFY(open_form());
    MatchWindow &form = *form_;
    // New deals with the scripted random source, which gives the places in the rows.
    form.findChild<QAction *>(u"new"_s)->trigger();
    const std::optional<Card> card = card_named(array.toStdString());
    QVERIFY(card);
    QCOMPARE(form.card(*card, face_index)->geometry(), QRect(place, QSize(80, 60)));
    QCOMPARE(form.card(*card, face_index + 2)->geometry(), QRect(place, QSize(80, 60)));
    // The back moves with its face and still lies on top of it.
    QCOMPARE(form.client_area()->childAt(place + QPoint(40, 30)), form.card(*card, face_index + 2));
}

// Both commands must do the same thing to a game in progress.
void TestMatchWindow::deal_commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("New") << u"new"_s;
    QTest::newRow("Shuffle") << u"shuffle2"_s;
}

void TestMatchWindow::deal_commands()
{
    // In the middle of a game: a pair found, a miss, and one card of a
    // turn face up.
    QFETCH(QString, command);

    QVERIFY(open_form());
    MatchWindow &form = *form_;
    // A stepping clock, so the miss below does not wait a real second.
    form.set_pause_clock(std::make_unique<SteppingClock>(1000));
    // The Trees back file goes into the host folder and is loaded once before the game, so the
    // deal can be shown not to load it again.
    QVERIFY(FixturePictures::write(folder_->path(), u"card1.bmp"_s, QSize(80, 60), Qt::darkGreen));
    form.findChild<QAction *>(u"cardtree"_s)->trigger();
    // A tyrannosaurus pair, then a stegosaurus and avimimus miss, then one carnosaur card of a
    // third turn: score 1, tries 2.
    click(form, Card::tyrannosaurus, 2);
    click(form, Card::tyrannosaurus, 3);
    click(form, Card::stegosaurus, 2);
    click(form, Card::avimimus, 3);
    click(form, Card::carnosaur, 3);
    QCOMPARE(form.findChild<QLabel *>(u"Label1"_s)->text(), u"1"_s);
    QCOMPARE(form.findChild<QLabel *>(u"Label5"_s)->text(), u"2"_s);
    // Cache keys tell whether a box was given another pixmap.
    QMap<ImageBox *, qint64> pictures;
    for (ImageBox *box : form.findChildren<ImageBox *>())
        pictures[box] = box->picture().cacheKey();
    log_.clear();

    form.findChild<QAction *>(command)->trigger();
    // One reseed per deal.
    QCOMPARE(random_.reseeds(), 1);
    QCOMPARE(form.findChild<QLabel *>(u"Label1"_s)->text(), u"0"_s);
    QCOMPARE(form.findChild<QLabel *>(u"Label5"_s)->text(), u"0"_s);
    QCOMPARE(form.rules().score(), 0);
    QCOMPARE(form.rules().tries(), 0);
    // The half-finished turn ends with the deal.
    QCOMPARE(form.rules().turn_clicks(), 0);
    QCOMPARE(form.rules().last_name(), std::optional<Card>());
    for (ImageBox *box : form.findChildren<ImageBox *>()) {
        // Every box visible again puts each back over its face.
        QVERIFY(box->isVisible());
        QCOMPARE(box->picture().cacheKey(), pictures[box]); // no picture changes
    }
    // The chosen design is kept across the deal.
    QCOMPARE(form.back_file(), u"card1.bmp"_s);
    QCOMPARE(log_, QStringList()); // no file read, no sound

    // A card turned now starts a turn of its own.
    click(form, Card::stegosaurus, 3);
    // Tries stay 0 after the first click of the new turn; a turn counts only on its second click.
    QCOMPARE(form.rules().turn_clicks(), 1);
    QCOMPARE(form.findChild<QLabel *>(u"Label5"_s)->text(), u"0"_s);
    QCOMPARE(log_, QStringList());
}

// Sixty seeds of a real random source, each deal checked without opening the window.
void TestMatchWindow::every_deal_puts_one_card_in_each_cell()
{
    SeededRandom random(0);
    MatchWindow form(*host_, random);
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        random.seed(seed);
        form.deal_cards();
        QSet<QPoint> cells;
        for (const CardRow &row : card_table) {
            for (int face = 0; face < 2; ++face) {
                const QPoint place = form.card(row.card, face)->pos();
                // Each back shares its face's place.
                QCOMPARE(form.card(row.card, face + 2)->pos(), place);
                // x must be one of 20, 100, 180 or 260 and y one of 40, 100, 160 or 220. With 16
                // distinct places found, every cell of the 4 by 4 grid is used.
                QCOMPARE((place.x() - 20) % 80, 0);
                QCOMPARE((place.y() - 40) % 60, 0);
                QVERIFY(place.x() >= 20 && place.x() <= 260 && place.y() >= 40 && place.y() <= 220);
                cells.insert(place);
            }
        }
        QCOMPARE(cells.size(), 16);
    }
}

// Each design command reads its own file name, and the sizes differ to show that any picture is
// stretched to the card.
void TestMatchWindow::card_back_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size"); // any size is stretched to the card

    QTest::newRow("Triceratops") << u"cardtri"_s << u"card2.bmp"_s << QSize(100, 75);
    QTest::newRow("Trees") << u"cardtree"_s << u"card1.bmp"_s << QSize(80, 60);
    QTest::newRow("Spitter") << u"cardspit"_s << u"card4.bmp"_s << QSize(20, 15);
}

void TestMatchWindow::card_back()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QSize, size);

    const QColor colour(0x11, 0x99, 0x55);
    // Written into the host folder, where program_file looks when file_path is not set.
    QVERIFY(FixturePictures::write(folder_->path(), file, size, colour));
    QVERIFY(open_form());
    MatchWindow &form = *form_;
    form.set_pause_clock(std::make_unique<SteppingClock>(1000));
    // Face up: a found pair and the first card of a turn.
    click(form, Card::diplodocus, 2);
    click(form, Card::diplodocus, 3);
    click(form, Card::troodon, 3);
    QMap<ImageBox *, QPair<bool, QRect>> before;
    for (ImageBox *box : form.findChildren<ImageBox *>())
        before[box] = {box->isVisible(), box->geometry()};
    log_.clear();

    form.findChild<QAction *>(command)->trigger();
    QCOMPARE(form.back_file(), file);
    // The host is asked once per back box: 16 requests for the same name.
    QCOMPARE(log_, QStringList(16, u"file:"_s + file));
    for (ImageBox *box : form.findChildren<ImageBox *>()) {
        // Indexes 2 and 3 are backs; they take the new colour, while faces keep their own.
        const bool back = box->property("index").toInt() >= 2;
        QCOMPARE(picture_colour(box),
                 back ? colour : FixturePictures::face_colour(*card_named(box->objectName().toStdString())));
        QCOMPARE(box->isVisible(), before[box].first);
        QCOMPARE(box->geometry(), before[box].second);
    }
    // The half-finished turn and the score survive the change of design.
    QCOMPARE(form.rules().turn_clicks(), 1);
    QCOMPARE(form.rules().score(), 1);
    // A card back is drawn over the whole card inside its border.
    const QImage shown = form.card(Card::avimimus, 2)->grab().toImage();
    QCOMPARE(shown.size(), QSize(80, 60));
    QCOMPARE(shown.pixelColor(1, 1), colour);
    QCOMPARE(shown.pixelColor(78, 58), colour);
    // The corner pixel is the black border; the picture fills everything inside it, whatever the
    // picture's own size.
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::black));
}

void TestMatchWindow::card_back_load_order()
{
    // Each load hands out a picture of its own, so each back shows which
    // load it got.
    for (int n = 0; n < 16; ++n)
        QVERIFY(FixturePictures::write(folder_->path(), u"load%1.bmp"_s.arg(n), QSize(8, 6), QColor(n * 10, 0, 200)));
    // The n-th file asked for is load n, so a back's colour, with red at n times 10, tells which
    // request it came from.
    host_->file_path = [this](const QString &, int n) { return folder_->filePath(u"load%1.bmp"_s.arg(n)); };
    QVERIFY(open_form());
    MatchWindow &form = *form_;
    form.findChild<QAction *>(u"cardspit"_s)->trigger();
    // The loads go through the cards in this order, back 2 before back 3 of each, so n runs from 0
    // to 15.
    const Card order[] = {Card::ankylosaurus, Card::triceratops, Card::carnosaur,   Card::tyrannosaurus,
                          Card::diplodocus,   Card::avimimus,    Card::stegosaurus, Card::troodon};
    int n = 0;
    for (Card card : order) {
        for (int back = 2; back <= 3; ++back, ++n)
            QCOMPARE(picture_colour(form.card(card, back)), QColor(n * 10, 0, 200));
    }
}

// Without stretching, the box takes the picture's 20 by 15 plus one pixel of border on each side,
// making 22 by 17.
void TestMatchWindow::stretched_box_data()
{
    QTest::addColumn<bool>("stretched");
    QTest::addColumn<QSize>("box");
    QTest::newRow("stretched keeps its size") << true << QSize(80, 60);
    QTest::newRow("otherwise the picture's size") << false << QSize(22, 17);
}

void TestMatchWindow::stretched_box()
{
    QFETCH(bool, stretched);
    QFETCH(QSize, box);

    // Left half red, right half blue, 20 x 15.
    QImage picture(20, 15, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 15; ++y) {
        for (int x = 10; x < 20; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    }
    ImageBox image;
    image.set_bordered(true);
    image.set_stretched(stretched);
    // The geometry is set before the picture, so the unstretched row shows set_picture resizing
    // the box.
    image.setGeometry(5, 5, 80, 60);
    image.set_picture(QPixmap::fromImage(picture));
    QCOMPARE(image.size(), box);
    const QImage shown = image.grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::red));
    // Inside the border, the bottom-right pixel is blue. Stretched, the 78 inner pixels split at x
    // 40, so 38 is red and 42 blue. Unstretched, blue starts at x 11, so 9 is red and 13 blue.
    QCOMPARE(shown.pixelColor(box.width() - 2, box.height() - 2), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(box.width() / 2 - 2, box.height() / 2), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(box.width() / 2 + 2, box.height() / 2), QColor(Qt::blue));
}

// Runs every TestMatchWindow slot with the given arguments and returns QTest's result.
int run_match_window_tests(int argc, char **argv)
{
    TestMatchWindow tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "match_window_tests.moc"
