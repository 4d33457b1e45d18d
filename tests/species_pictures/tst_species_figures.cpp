// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/lookup.h"
#include "tools/pictures/body_builder.h"
#include "tools/pictures/heads.h"
#include "tools/pictures/species_looks.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace brontolex::pictures;

Q_DECLARE_METATYPE(brontolex::pictures::Figure)
using brontolex::latin1;
using namespace Qt::StringLiterals;

namespace {

// Masks are compared at the picture's own frame, less its margins.
const QSize mask_frame(284, 157);

// How much two silhouettes cover the same ground: the pixels both fill over
// the pixels either fills (1 is the same outline, 0 none in common).
double overlap(const QImage &a, const QImage &b)
{
    qsizetype both = 0;
    qsizetype either = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *row_a = a.constScanLine(y);
        const uchar *row_b = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            const bool in_a = row_a[x] > 127;
            const bool in_b = row_b[x] > 127;
            both += in_a && in_b;
            either += in_a || in_b;
        }
    }
    return either == 0 ? 0.0 : double(both) / double(either);
}

// Figures once drawn from one set of proportions in two colours shared 0.74
// to 0.87 of their outline (Allosaurus and Megalosaurus, Deinonychus and
// Velociraptor); no two species today share more than about 0.66.
constexpr double max_shared = 0.7;

Figure figure_of(const SpeciesLook &look)
{
    std::mt19937 random(7);
    return build_figure(look, random);
}

// How many times longer than deep the drawn skull is.
double skull_length_for_depth(const SpeciesLook &look)
{
    const QRectF skull = sketch_head(look).skin.boundingRect();
    return skull.width() / skull.height();
}

} // namespace

// The figures before they are painted: a fault here (a point that is not a
// number, a shape pulled below the ground) shows in a picture as a smear of
// one part's colour over another, which the finished picture cannot be
// asked about.
class TestSpeciesFigures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void every_part_is_whole_data();
    void every_part_is_whole();
    void overlap_of_outlines_data();
    void overlap_of_outlines();
    void no_two_species_share_a_silhouette();
    void skull_shapes_data();
    void skull_shapes();
    void no_gharial_snouts_data();
    void no_gharial_snouts();
    void troodontids_against_raptors_data();
    void troodontids_against_raptors();
    void plant_eater_builds_data();
    void plant_eater_builds();
};

void TestSpeciesFigures::every_part_is_whole_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(species_looks.size()); ++row) {
        const std::string_view picture = species_looks[std::size_t(row)].picture;
        QTest::newRow(std::string(picture).c_str()) << row;
    }
}

void TestSpeciesFigures::every_part_is_whole()
{
    QFETCH(int, row);
    const SpeciesLook &look = species_looks[std::size_t(row)];
    std::mt19937 random(7);
    const Figure figure = build_figure(look, random);
    QVERIFY(!figure.empty());

    // Feet stand on y = 0; nothing but the round of a thick toe may reach
    // below it.
    const qreal ground_slack = look.hind_leg * 0.05;
    const qreal tallest = 4 * (look.hind_leg + look.front_leg + look.neck_len + look.body_depth);
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const QRectF box = figure[i].path.boundingRect();
        const QByteArray where = "part " + QByteArray::number(qulonglong(i)) + ' '
                                 + QByteArray::number(box.left()) + ',' + QByteArray::number(box.top()) + ' '
                                 + QByteArray::number(box.right()) + ',' + QByteArray::number(box.bottom());
        QVERIFY2(std::isfinite(box.left()) && std::isfinite(box.top()) && std::isfinite(box.right())
                     && std::isfinite(box.bottom()),
                 where.constData());
        QVERIFY2(box.bottom() <= ground_slack, where.constData());
        // QPainterPath quietly drops a point that is not a number; when that
        // was the first, the shape starts from the origin instead, the ground
        // under the hip, as the Spinosaurus sail once did down over a leg.
        const QPainterPath::Element first = figure[i].path.elementAt(0);
        QVERIFY2(std::hypot(first.x, first.y) > 1e-6, where.constData());
        QVERIFY2(box.top() > -tallest, where.constData());
    }
}

void TestSpeciesFigures::overlap_of_outlines_data()
{
    // Two species drawn from one set of proportions in two colours is the
    // fault the silhouette check is there for; the mask must not see colour.
    QTest::addColumn<Figure>("first");
    QTest::addColumn<Figure>("second");
    QTest::addColumn<double>("expected");
    const QPainterPath square = [] {
        QPainterPath path;
        path.addRect(0, -10, 10, 10);
        return path;
    }();
    const QPainterPath corner_off = [] {
        QPainterPath path;
        path.addPolygon(QPolygonF{{QPointF(0, -10), QPointF(5, -10), QPointF(5, -5), QPointF(10, -5), QPointF(10, 0),
                                   QPointF(0, 0)}});
        path.closeSubpath();
        return path;
    }();
    QTest::newRow("recoloured") << Figure{{square, Qt::red}} << Figure{{square, Qt::blue}} << 1.0;
    // Fitted to the frame, size alone does not tell two outlines apart.
    QTest::newRow("scaled") << Figure{{square, Qt::red}} << Figure{{QTransform::fromScale(3, 3).map(square), Qt::red}}
                            << 1.0;
    // The same box with a quarter cut away shares three quarters of it.
    QTest::newRow("a quarter less") << Figure{{square, Qt::red}} << Figure{{corner_off, Qt::red}} << 0.75;
    // Pen lines are not part of the outline, even where they reach out
    // beside the body (within the frame, which is wider than the square).
    const QPainterPath beside = [] {
        QPainterPath path;
        path.addRect(11, -6, 2, 6);
        return path;
    }();
    QTest::newRow("stroke left out") << Figure{{square, Qt::red}}
                                     << Figure{{square, Qt::red}, {beside, Qt::black, Finish::stroke}} << 1.0;
}

void TestSpeciesFigures::overlap_of_outlines()
{
    QFETCH(Figure, first);
    QFETCH(Figure, second);
    QFETCH(double, expected);
    const double measured = overlap(figure_mask(first, mask_frame), figure_mask(second, mask_frame));
    QVERIFY2(std::abs(measured - expected) < 0.03, qPrintable(u"%1 measured, %2 expected"_s.arg(measured).arg(expected)));
}

// A child tells species apart by their outline first: no two figures may
// cover nearly the same ground once both are fitted to the frame.
void TestSpeciesFigures::no_two_species_share_a_silhouette()
{
    std::vector<QImage> masks;
    for (const SpeciesLook &look : species_looks)
        masks.push_back(figure_mask(figure_of(look), mask_frame));
    QStringList alike;
    for (std::size_t a = 0; a < masks.size(); ++a) {
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            const double shared = overlap(masks[a], masks[b]);
            if (shared > max_shared)
                alike << u"%1 and %2 (%3)"_s.arg(latin1(species_looks[a].picture), latin1(species_looks[b].picture))
                             .arg(shared, 0, 'f', 2);
        }
    }
    QVERIFY2(alike.isEmpty(), qPrintable(u"outlines too much alike: "_s + alike.join(u", "_s)));
}

void TestSpeciesFigures::skull_shapes_data()
{
    // Close relatives a book tells apart by the skull: the first has the
    // longer, lower one of the two.
    QTest::addColumn<QString>("long_low");
    QTest::addColumn<QString>("short_deep");
    QTest::newRow("Velociraptor, Dromaeosaurus") << u"drypto.bmp"_s << u"dromeo.bmp"_s;
    QTest::newRow("Velociraptor, Deinonychus") << u"drypto.bmp"_s << u"deino.bmp"_s;
    QTest::newRow("Megalosaurus, Tyrannosaurus") << u"mega.bmp"_s << u"tyranno.bmp"_s;
    QTest::newRow("Allosaurus, Tyrannosaurus") << u"allo.bmp"_s << u"tyranno.bmp"_s;
    QTest::newRow("Diplodocus, Cetiosaurus") << u"diplo.bmp"_s << u"cetio.bmp"_s;
}

void TestSpeciesFigures::skull_shapes()
{
    QFETCH(QString, long_low);
    QFETCH(QString, short_deep);
    auto length_for_depth = [](const QString &picture) {
        const SpeciesLook *look = find_look(picture.toStdString());
        return look == nullptr ? 0.0 : skull_length_for_depth(*look);
    };
    const double first = length_for_depth(long_low);
    const double second = length_for_depth(short_deep);
    QVERIFY2(first > 0 && second > 0, "a picture without a row");
    // Clearly longer, not a hair: a child sees a difference of a tenth.
    QVERIFY2(first > second * 1.1, qPrintable(u"%1 against %2"_s.arg(first).arg(second)));
}

void TestSpeciesFigures::no_gharial_snouts_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(species_looks.size()); ++row) {
        const SpeciesLook &look = species_looks[std::size_t(row)];
        if (look.head == Head::theropod || look.head == Head::raptor)
            QTest::newRow(std::string(look.picture).c_str()) << row;
    }
}

// A meat-eater's skull may be long and low, but a snout stretched to more
// than three and a half times the skull's depth reads as a gharial's, and
// a child no longer knows the raptor behind it (Velociraptor once reached 4.2).
void TestSpeciesFigures::no_gharial_snouts()
{
    QFETCH(int, row);
    const double length_for_depth = skull_length_for_depth(species_looks[std::size_t(row)]);
    QVERIFY2(length_for_depth < 3.5, qPrintable(u"%1 times as long as deep"_s.arg(length_for_depth)));
}

void TestSpeciesFigures::troodontids_against_raptors_data()
{
    QTest::addColumn<QString>("troodontid");
    QTest::addColumn<QString>("raptor");
    QTest::newRow("Saurornithoides, Velociraptor") << u"sauron.bmp"_s << u"drypto.bmp"_s;
    QTest::newRow("Saurornithoides, Deinonychus") << u"sauron.bmp"_s << u"deino.bmp"_s;
    QTest::newRow("Saurornithoides, Dromaeosaurus") << u"sauron.bmp"_s << u"dromeo.bmp"_s;
    QTest::newRow("Troodon, Velociraptor") << u"troodon.bmp"_s << u"drypto.bmp"_s;
    QTest::newRow("Troodon, Deinonychus") << u"troodon.bmp"_s << u"deino.bmp"_s;
}

// Both families carry feathers and a raised second-toe claw; a troodontid is
// told by its slim body on long legs and its smaller claw, and it must not
// wear the raptor's coat pattern, or it reads as the raptor recoloured.
void TestSpeciesFigures::troodontids_against_raptors()
{
    QFETCH(QString, troodontid);
    QFETCH(QString, raptor);
    const SpeciesLook *slim = find_look(troodontid.toStdString());
    const SpeciesLook *hunter = find_look(raptor.toStdString());
    QVERIFY2(slim != nullptr && hunter != nullptr, "a picture without a row");
    QVERIFY(slim->features & big_eye);
    QVERIFY(hunter->features & sickle_claw);
    const double slim_legs = slim->hind_leg / slim->body_depth;
    const double hunter_legs = hunter->hind_leg / hunter->body_depth;
    QVERIFY2(slim_legs > hunter_legs * 1.2, qPrintable(u"legs %1 against %2 body depths"_s.arg(slim_legs).arg(hunter_legs)));
    QVERIFY2(slim->detail.sickle < hunter->detail.sickle, "the troodontid's claw is not the smaller");
    QVERIFY(slim->marks != hunter->marks);
}

void TestSpeciesFigures::plant_eater_builds_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(species_looks.size()); ++row) {
        const SpeciesLook &look = species_looks[std::size_t(row)];
        if (look.head == Head::ornithopod || look.head == Head::duck || look.head == Head::sauropod
            || look.head == Head::boxy)
            QTest::newRow(std::string(look.picture).c_str()) << row;
    }
}

// Pillar legs under a long neck are a sauropod's; an ornithopod drawn on
// them read as one (Camptosaurus did). An ornithopod stands on its own big,
// toed hind legs, whether or not its hands reach down, and a sauropod shows
// a neck longer than its body is deep (Cetiosaurus once had next to none).
void TestSpeciesFigures::plant_eater_builds()
{
    QFETCH(int, row);
    const SpeciesLook &look = species_looks[std::size_t(row)];
    if (look.head == Head::ornithopod || look.head == Head::duck) {
        QCOMPARE(look.plan, Plan::biped);
    } else {
        QCOMPARE(look.plan, Plan::quadruped);
        QVERIFY2(look.neck_len >= look.body_depth * 1.2,
                 qPrintable(u"neck %1 for a body %2 deep"_s.arg(look.neck_len).arg(look.body_depth)));
    }
}

QTEST_GUILESS_MAIN(TestSpeciesFigures)
#include "tst_species_figures.moc"
