// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/lookup.h"
#include "tools/pictures/add_ons.h"
#include "tools/pictures/body_builder.h"
#include "tools/pictures/companions.h"
#include "tools/pictures/framing.h"
#include "tools/pictures/heads.h"
#include "tools/pictures/limbs.h"
#include "tools/pictures/species_looks.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace brontolex::pictures;

Q_DECLARE_METATYPE(brontolex::pictures::Figure)
Q_DECLARE_METATYPE(brontolex::pictures::Companion)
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

// How much of a mask the figure fills.
double filled_share(const QImage &mask)
{
    qsizetype filled = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *row = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            filled += row[x] > 127;
    }
    return double(filled) / (double(mask.width()) * mask.height());
}

// Figures once drawn from one set of proportions in two colours shared 0.74
// to 0.87 of their outline (Allosaurus and Megalosaurus, Deinonychus and
// Velociraptor); no two species today share more than about 0.66.
constexpr double max_shared = 0.7;

Figure figure_of(const SpeciesLook &look)
{
    brontolex::SeededRandom random(7);
    return build_figure(look, random);
}

// How many times longer than deep the drawn skull is.
double skull_length_for_depth(const SpeciesLook &look)
{
    const QRectF skull = sketch_head(look).skin.boundingRect();
    return skull.width() / skull.height();
}

// How steeply the head is carried: the angle, in degrees above level, from
// the shoulder to the tip of the snout as the figure is built.
double neck_rise(const SpeciesLook &look)
{
    brontolex::SeededRandom random(7);
    QPointF snout;
    build_figure(look, random, &snout);
    const QPointF shoulder(look.body_len, -look.front_leg);
    return std::atan2(shoulder.y() - snout.y(), snout.x() - shoulder.x()) * 180 / M_PI;
}

// How deep a four-legged animal's figure is in a thin upright strip at
// share of the way from its shoulder to the tip of its snout, against the
// body's depth; 0 where nothing is there.
double neck_depth_at(const SpeciesLook &look, qreal share)
{
    brontolex::SeededRandom random(7);
    QPointF snout;
    const Figure figure = build_figure(look, random, &snout);
    const qreal x = look.body_len + (snout.x() - look.body_len) * share;
    QPainterPath strip;
    strip.addRect(x, -10 * look.front_leg, 0.5, 20 * look.front_leg);
    QRectF neck;
    for (const Part &part : figure)
        if (part.finish != Finish::stroke)
            neck = neck.united(part.path.intersected(strip).boundingRect());
    return neck.height() / look.body_depth;
}

// How steeply a two-legged animal carries its head: the angle, in degrees
// above level, from the root of its neck to the tip of its snout.
double head_carriage(const SpeciesLook &look)
{
    brontolex::SeededRandom random(7);
    QPointF snout;
    build_figure(look, random, &snout);
    const qreal tilt = look.tilt * M_PI / 180;
    const QPointF shoulder(look.body_len * std::cos(tilt), -look.hind_leg - look.body_len * std::sin(tilt));
    return std::atan2(shoulder.y() - snout.y(), snout.x() - shoulder.x()) * 180 / M_PI;
}

// The part of a skull's skin in a thin upright slice at share of its length
// from the back of the skull (0) to the tip of the snout (1).
QRectF skull_slice(const QPainterPath &skin, qreal share)
{
    const QRectF skull = skin.boundingRect();
    QPainterPath strip;
    strip.addRect(skull.left() + skull.width() * share, skull.top() - 1, skull.width() * 0.005, skull.height() + 2);
    return skin.intersected(strip).boundingRect();
}

// The colour the generator gives horns, spikes and bony knobs.
const QColor horn(246, 234, 200);

// The colour the generator gives claws.
const QColor bone(250, 244, 226);

// Plain grey for an arm drawn on its own: the limb is the part in this
// colour, the feather vanes are drawn before it and the hand after it.
const QColor arm_grey = Qt::gray;

Figure sketch_arm(const SpeciesLook &look, QPointF chest)
{
    Figure arm;
    add_arm(arm, look, chest, arm_grey, 0);
    return arm;
}

Figure::const_iterator find_limb(const Figure &arm)
{
    return std::find_if(arm.begin(), arm.end(), [](const Part &part) { return part.colour == arm_grey; });
}

// How far a part of the head stands clear of the face: from the top of the
// skin under the part's middle up to the part's top, against the skull's
// depth. A part beyond the ends of the skull stands on nothing.
qreal clearance(const QPainterPath &skin, const QRectF &part)
{
    const QRectF skull = skin.boundingRect();
    const qreal share = (part.center().x() - skull.left()) / skull.width();
    const qreal face = share < 0 || share > 1 ? skull.bottom() : skull_slice(skin, share).top();
    return (face - part.top()) / skull.height();
}

// How high the raised second-toe claw stands, drawn with the leg on its own.
qreal sickle_rise(const SpeciesLook &look)
{
    Figure leg;
    add_walking_leg(leg, look, QPointF(0, -look.hind_leg), Qt::gray, 0);
    qreal rise = 0;
    for (const Part &part : leg)
        if (part.colour == bone && part.finish == Finish::shaded)
            rise = std::max(rise, part.path.boundingRect().height());
    return rise;
}

// The horns a child counts on a head: horn-coloured parts that stand at
// least a fifth of the skull's depth clear of the face. Ceratosaurus' low
// nose blade counts; its brow bumps do not.
std::vector<QRectF> counted_horns(const HeadSketch &head)
{
    std::vector<QRectF> horns;
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        if (part.colour == horn && clearance(head.skin, box) >= 0.2)
            horns.push_back(box);
    }
    return horns;
}

const SpeciesLook *look_of(const QString &picture)
{
    return find_look(picture.toStdString());
}

// How many pixels of the 1x picture a model unit of the figure spans,
// placed there as the picture generator places it: what does not show at
// that size, a child never sees.
qreal picture_scale(const SpeciesLook &look)
{
    return place_in_picture(look, figure_bounds(figure_of(look))).m22();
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
    void kinked_snout_is_coelophysis_own();
    void upper_jaw_notches_data();
    void upper_jaw_notches();
    void no_gharial_snouts_data();
    void no_gharial_snouts();
    void troodontids_against_raptors_data();
    void troodontids_against_raptors();
    void plant_eater_builds_data();
    void plant_eater_builds();
    void look_alike_builds_data();
    void look_alike_builds();
    void four_legged_stances_data();
    void four_legged_stances();
    void long_necked_trunks_data();
    void long_necked_trunks();
    void neck_steepness_data();
    void neck_steepness();
    void bulk_in_the_frame_data();
    void bulk_in_the_frame();
    void giants_fill_their_pictures_data();
    void giants_fill_their_pictures();
    void two_legged_carriage_data();
    void two_legged_carriage();
    void feet_on_the_ground_data();
    void feet_on_the_ground();
    void two_legged_chests_data();
    void two_legged_chests();
    void domed_braincase_data();
    void domed_braincase();
    void necks_leave_the_chest_data();
    void necks_leave_the_chest();
    void necks_near_the_head_data();
    void necks_near_the_head();
    void tails_clear_of_the_ground_data();
    void tails_clear_of_the_ground();
    void horns_a_child_counts_data();
    void horns_a_child_counts();
    void folded_wings_data();
    void folded_wings();
    void snout_ends_data();
    void snout_ends();
    void square_faces_data();
    void square_faces();
    void nostril_openings_data();
    void nostril_openings();
    void tails_against_necks_data();
    void tails_against_necks();
    void longest_whip_data();
    void longest_whip();
    void spoon_teeth_data();
    void spoon_teeth();
    void blade_teeth_data();
    void blade_teeth();
    void dished_snouts_data();
    void dished_snouts();
    void horn_places_data();
    void horn_places();
    void frill_edge_has_bumps_not_spikes();
    void eyes_for_the_skull_data();
    void eyes_for_the_skull();
    void beaks_for_the_skull_data();
    void beaks_for_the_skull();
    void sturdy_pillar_legs_data();
    void sturdy_pillar_legs();
    void hands_on_the_ground_data();
    void hands_on_the_ground();
    void hooves_stand_level_data();
    void hooves_stand_level();
    void arms_stand_as_front_legs_data();
    void arms_stand_as_front_legs();
    void near_hand_leads_data();
    void near_hand_leads();
    void hands_hang_palm_inward_data();
    void hands_hang_palm_inward();
    void blunt_ostrich_beak();
    void feathered_arms_fold_back_data();
    void feathered_arms_fold_back();
    void raptor_wings_data();
    void raptor_wings();
    void wing_vanes_data();
    void wing_vanes();
    void tail_end_fans_data();
    void tail_end_fans();
    void tail_fan_tips_data();
    void tail_fan_tips();
    void grasping_hands_face_inward_data();
    void grasping_hands_face_inward();
    void even_fingers_data();
    void even_fingers();
    void scythe_claws_data();
    void scythe_claws();
    void hooked_thumb_claws_data();
    void hooked_thumb_claws();
    void grabbing_arms_reach_forward_data();
    void grabbing_arms_reach_forward();
    void downy_coats_data();
    void downy_coats();
    void feather_coats_data();
    void feather_coats();
    void famous_companions_data();
    void famous_companions();
    void lizard_caught_in_the_jaws_data();
    void lizard_caught_in_the_jaws();
    void arms_held_clear_of_the_ground_data();
    void arms_held_clear_of_the_ground();
    void head_crest_places_data();
    void head_crest_places();
    void beak_tips_data();
    void beak_tips();
    void beak_depths_data();
    void beak_depths();
    void teeth_in_both_jaws_data();
    void teeth_in_both_jaws();
    void lower_tusk_rises_in_the_mouth();
    void frills_data();
    void frills();
    void knob_before_the_eye_data();
    void knob_before_the_eye();
    void horns_over_the_eye_data();
    void horns_over_the_eye();
    void nose_horn_stands_apart();
    void horns_behind_the_skull_data();
    void horns_behind_the_skull();
    void head_horns_in_sight_data();
    void head_horns_in_sight();
    void tails_behind_the_hips_data();
    void tails_behind_the_hips();
    void bristles_along_the_back_data();
    void bristles_along_the_back();
    void tail_carriage_data();
    void tail_carriage();
    void stiff_tails_data();
    void stiff_tails();
    void running_leaps_data();
    void running_leaps();
    void spines_down_the_back_data();
    void spines_down_the_back();
    void thick_tails_data();
    void thick_tails();
    void backs_slope_to_the_shoulders_data();
    void backs_slope_to_the_shoulders();
    void thumb_spikes_data();
    void thumb_spikes();
    void raised_sickle_claws_data();
    void raised_sickle_claws();
    void troodontid_claws_read_alike();
    void snout_crests_data();
    void snout_crests();
    void thumb_claws_data();
    void thumb_claws();
    void thumb_claws_off_the_ground_data();
    void thumb_claws_off_the_ground();
    void knee_heights_data();
    void knee_heights();
    void hand_claws_in_sight_data();
    void hand_claws_in_sight();
    void open_ground_under_the_legs_data();
    void open_ground_under_the_legs();
    void slim_arms_data();
    void slim_arms();
    void teeth_at_thumbnail_size_data();
    void teeth_at_thumbnail_size();
    void open_hands_data();
    void open_hands();
    void running_strides_data();
    void running_strides();
    void heavy_thighs_data();
    void heavy_thighs();
    void thumb_spurs_in_sight_data();
    void thumb_spurs_in_sight();
    void planted_fingers_reach_forward_data();
    void planted_fingers_reach_forward();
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
    brontolex::SeededRandom random(7);
    const Figure figure = build_figure(look, random);
    QVERIFY(!figure.empty());

    // Feet stand on y = 0; nothing but the round of a thick toe may reach
    // below it.
    const qreal ground_slack = look.hind_leg * 0.05;
    const qreal tallest = 4 * (look.hind_leg + look.front_leg + look.neck_len + look.body_depth);
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const QRectF box = figure[i].path.boundingRect();
        const QByteArray where = "part " + QByteArray::number(qulonglong(i)) + ' ' + QByteArray::number(box.left())
                                 + ',' + QByteArray::number(box.top()) + ' ' + QByteArray::number(box.right()) + ','
                                 + QByteArray::number(box.bottom());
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
        path.addPolygon(QPolygonF{
            {QPointF(0, -10), QPointF(5, -10), QPointF(5, -5), QPointF(10, -5), QPointF(10, 0), QPointF(0, 0)}});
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
    QVERIFY2(std::abs(measured - expected) < 0.03,
             qPrintable(u"%1 measured, %2 expected"_s.arg(measured).arg(expected)));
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
    // How many times longer for its depth the first skull is at least: a
    // child sees a difference of a tenth.
    QTest::addColumn<double>("factor");
    QTest::newRow("Velociraptor, Dromaeosaurus") << u"drypto.bmp"_s << u"dromeo.bmp"_s << 1.1;
    // Velociraptor's long, low snout against Deinonychus' big, deep raptor
    // head: with a long, low snout too, Deinonychus read as a spinosaur.
    QTest::newRow("Velociraptor, Deinonychus") << u"drypto.bmp"_s << u"deino.bmp"_s << 1.8;
    QTest::newRow("Megalosaurus, Tyrannosaurus") << u"mega.bmp"_s << u"tyranno.bmp"_s << 1.1;
    QTest::newRow("Allosaurus, Tyrannosaurus") << u"allo.bmp"_s << u"tyranno.bmp"_s << 1.1;
    QTest::newRow("Diplodocus, Cetiosaurus") << u"diplo.bmp"_s << u"cetio.bmp"_s << 1.1;
    // Cetiosaurus' long, low head is no box like Camarasaurus', and longer
    // than the ordinary long-neck's (it once was shorter and deeper).
    QTest::newRow("Cetiosaurus, Camarasaurus") << u"cetio.bmp"_s << u"camara.bmp"_s << 1.1;
    QTest::newRow("Cetiosaurus, Apatosaurus") << u"cetio.bmp"_s << u"apato.bmp"_s << 1.1;
    QTest::newRow("Saurornithoides, Troodon") << u"sauron.bmp"_s << u"troodon.bmp"_s << 1.1;
    // Oviraptor's short, deep head against Caenagnathus' longer, lower one.
    QTest::newRow("Caenagnathus, Oviraptor") << u"caenag.bmp"_s << u"ovirap.bmp"_s << 1.1;
    QTest::newRow("Ornithomimus, Garudimimus") << u"ornith.bmp"_s << u"garudi.bmp"_s << 1.1;
    // Plateosaurus' deep snout against small Anchisaurus' light one: with
    // skulls alike the two differed only in size.
    QTest::newRow("Anchisaurus, Plateosaurus") << u"anch.bmp"_s << u"plate.bmp"_s << 1.1;
    // Camptosaurus' long, low skull: with an ornithopod's ordinary head on
    // all fours it read as Iguanodon, or a duckbill without its crest.
    QTest::newRow("Camptosaurus, Iguanodon") << u"campto.bmp"_s << u"iguano.bmp"_s << 1.45;
    QTest::newRow("Camptosaurus, Hadrosaurus") << u"campto.bmp"_s << u"hadro.bmp"_s << 1.2;
}

void TestSpeciesFigures::skull_shapes()
{
    QFETCH(QString, long_low);
    QFETCH(QString, short_deep);
    QFETCH(double, factor);
    auto length_for_depth = [](const QString &picture) {
        const SpeciesLook *look = find_look(picture.toStdString());
        return look == nullptr ? 0.0 : skull_length_for_depth(*look);
    };
    const double first = length_for_depth(long_low);
    const double second = length_for_depth(short_deep);
    QVERIFY2(first > 0 && second > 0, "a picture without a row");
    QVERIFY2(first > second * factor, qPrintable(u"%1 against %2"_s.arg(first).arg(second)));
}

// The notch in the upper jaw is what a book points at in Coelophysis: drawn
// on Segisaurus too, it made a small Coelophysis of it.
void TestSpeciesFigures::kinked_snout_is_coelophysis_own()
{
    QStringList kinked;
    for (const SpeciesLook &look : species_looks)
        if (look.head == Head::slender)
            kinked << QString::fromUtf8(look.picture.data(), qsizetype(look.picture.size()));
    QCOMPARE(kinked, QStringList{u"coelphy.bmp"_s});
}

void TestSpeciesFigures::upper_jaw_notches_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("notched");
    // Coelophysis' kink: drawn as a dip in the top of the snout it did not
    // show at thumbnail size; the jaw's edge rises into a deep notch behind
    // the drooping front teeth now.
    QTest::newRow("Coelophysis") << u"coelphy.bmp"_s << true;
    QTest::newRow("Segisaurus") << u"segi.bmp"_s << false;
    QTest::newRow("Compsognathus") << u"comp.bmp"_s << false;
    QTest::newRow("Coelurus") << u"coel1.bmp"_s << false;
}

// The lower edge of the skull's skin, in upright slices over its front
// half: a notch is a stretch where that edge rises above the edge both
// behind it and in front of it, by a sixth of the skull's depth at least.
void TestSpeciesFigures::upper_jaw_notches()
{
    QFETCH(QString, picture);
    QFETCH(bool, notched);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QPainterPath skin = sketch_head(*look).skin;
    std::vector<qreal> edge;
    for (int i = 45; i <= 98; ++i)
        edge.push_back(skull_slice(skin, i / 100.0).bottom());
    qreal deepest = 0;
    for (std::size_t i = 1; i + 1 < edge.size(); ++i) {
        const qreal behind = *std::max_element(edge.begin(), edge.begin() + std::ptrdiff_t(i));
        const qreal ahead = *std::max_element(edge.begin() + std::ptrdiff_t(i) + 1, edge.end());
        deepest = std::max(deepest, std::min(behind, ahead) - edge[i]);
    }
    const qreal depth = skin.boundingRect().height();
    QVERIFY2((deepest >= depth / 6) == notched,
             qPrintable(u"the jaw's edge rises %1 into a notch in a skull %2 deep"_s.arg(deepest).arg(depth)));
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
    QVERIFY2(slim_legs > hunter_legs * 1.2,
             qPrintable(u"legs %1 against %2 body depths"_s.arg(slim_legs).arg(hunter_legs)));
    QVERIFY2(slim->detail.sickle < hunter->detail.sickle, "the troodontid's claw is not the smaller");
    QVERIFY(slim->marks != hunter->marks);
}

void TestSpeciesFigures::plant_eater_builds_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(species_looks.size()); ++row) {
        const SpeciesLook &look = species_looks[std::size_t(row)];
        if (look.head == Head::ornithopod || look.head == Head::duck || look.head == Head::sauropod
            || look.head == Head::diplodocid || look.head == Head::boxy)
            QTest::newRow(std::string(look.picture).c_str()) << row;
    }
}

// Pillar legs under a long neck are a sauropod's; an ornithopod drawn on
// them read as one (Camptosaurus did). An ornithopod stands on its own big,
// toed hind legs, whether or not its hands reach down, and a sauropod shows
// a neck longer than its body is deep (Cetiosaurus once had next to none),
// and more than two and a half times as long as its skull is drawn:
// Camarasaurus' big box of a head on a neck under twice its length made a
// child call it short for a long-neck.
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
        const qreal skull = sketch_head(look).skin.boundingRect().width() * look.head_size;
        QVERIFY2(look.neck_len > skull * 2.5,
                 qPrintable(u"neck %1 for a skull %2 long"_s.arg(look.neck_len).arg(skull)));
    }
}

void TestSpeciesFigures::look_alike_builds_data()
{
    // Pairs once drawn from one body: the first must clearly have more of
    // what a book points at.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<double>("factor");
    QTest::newRow("Ornithomimus' legs, Avimimus'") << u"ornith.bmp"_s << u"avim.bmp"_s << u"legs"_s << 1.4;
    QTest::newRow("Ornithomimus' neck, Avimimus'") << u"ornith.bmp"_s << u"avim.bmp"_s << u"neck"_s << 1.5;
    QTest::newRow("Ornithomimus' arms, Avimimus'") << u"ornith.bmp"_s << u"avim.bmp"_s << u"arms"_s << 1.4;
    QTest::newRow("Avimimus' head, Ornithomimus'") << u"avim.bmp"_s << u"ornith.bmp"_s << u"head"_s << 1.2;
    // An ornithomimid stands on long legs, even the stoutest of them.
    QTest::newRow("Garudimimus' legs, Avimimus'") << u"garudi.bmp"_s << u"avim.bmp"_s << u"legs"_s << 1.2;
    // Garudimimus stands on shorter, stouter legs than Ornithomimus.
    QTest::newRow("Ornithomimus' legs, Garudimimus'") << u"ornith.bmp"_s << u"garudi.bmp"_s << u"legs"_s << 1.5;
    // ... and carries a big, deep head for an ostrich dinosaur.
    QTest::newRow("Garudimimus' head, Ornithomimus'") << u"garudi.bmp"_s << u"ornith.bmp"_s << u"head"_s << 1.4;
    // Yet it keeps an ostrich dinosaur's long arms: with short arms folded
    // under big hooked claws it read as a hunter.
    QTest::newRow("Garudimimus' arms, Oviraptor's") << u"garudi.bmp"_s << u"ovirap.bmp"_s << u"arms"_s << 1.5;
    QTest::newRow("Deinonychus' tail, Velociraptor's") << u"deino.bmp"_s << u"drypto.bmp"_s << u"tail"_s << 1.2;
    QTest::newRow("Deinonychus' arms, Velociraptor's") << u"deino.bmp"_s << u"drypto.bmp"_s << u"arms"_s << 1.15;
    // The biggest sickle claw of the raptors is Deinonychus'.
    QTest::newRow("Deinonychus' sickle, Velociraptor's") << u"deino.bmp"_s << u"drypto.bmp"_s << u"sickle"_s << 1.2;
    QTest::newRow("Deinonychus' sickle, Dromaeosaurus'") << u"deino.bmp"_s << u"dromeo.bmp"_s << u"sickle"_s << 1.5;
    // Dromaeosaurus was the smaller animal; drawn as big, the two differed
    // only in the skull. It is mid-sized, a little bigger than Velociraptor,
    // and so stands on open ground without the small animals' log.
    QTest::newRow("Deinonychus' size, Dromaeosaurus'") << u"deino.bmp"_s << u"dromeo.bmp"_s << u"frame"_s << 1.08;
    QTest::newRow("Dromaeosaurus' size, Velociraptor's") << u"dromeo.bmp"_s << u"drypto.bmp"_s << u"frame"_s << 1.1;
    // Dromaeosaurus the stocky one: a deeper chest and thicker legs than
    // Velociraptor's; with a raptor's light build only its head told it.
    QTest::newRow("Dromaeosaurus' body, Velociraptor's") << u"dromeo.bmp"_s << u"drypto.bmp"_s << u"depth"_s << 1.1;
    QTest::newRow("Dromaeosaurus' leg bulk, Velociraptor's")
        << u"dromeo.bmp"_s << u"drypto.bmp"_s << u"leg bulk"_s << 1.3;
    // Compsognathus is small, but drawn at under two thirds of its fit it
    // was too small to read at the catalogue's size; only the hatchling
    // Mussaurus is drawn much smaller.
    QTest::newRow("Compsognathus' size, Mussaurus'") << u"comp.bmp"_s << u"muss.bmp"_s << u"frame"_s << 1.5;
    // Its short arms end in two big-clawed fingers, bolder than the other
    // small hunter's ordinary claws.
    QTest::newRow("Compsognathus' claws, Segisaurus'") << u"comp.bmp"_s << u"segi.bmp"_s << u"claw"_s << 1.5;
    // ... on a hand long for its short arm, so the two fingers show.
    QTest::newRow("Compsognathus' hands, Coelurus'") << u"comp.bmp"_s << u"coel1.bmp"_s << u"hand for arm"_s << 1.2;
    // A big, long head for its tiny body: small, it hid behind the lizard
    // in its jaws, and only the lizard told the species.
    QTest::newRow("Compsognathus' head, Coelurus'") << u"comp.bmp"_s << u"coel1.bmp"_s << u"head for body"_s << 1.1;
    // Dromaeosaurus keeps a raptor's light body but a deep, boxy head.
    QTest::newRow("Dromaeosaurus' head, Velociraptor's") << u"dromeo.bmp"_s << u"drypto.bmp"_s << u"head"_s << 1.2;
    // Its deep head sits on a thick neck.
    QTest::newRow("Dromaeosaurus' neck, Velociraptor's")
        << u"dromeo.bmp"_s << u"drypto.bmp"_s << u"neck width"_s << 1.5;
    QTest::newRow("Apatosaurus' neck, Cetiosaurus'") << u"apato.bmp"_s << u"cetio.bmp"_s << u"neck width"_s << 1.2;
    // Apatosaurus' massive neck is still long for its body; Cetiosaurus'
    // short one once was nearly as long.
    QTest::newRow("Apatosaurus' neck length, Cetiosaurus'")
        << u"apato.bmp"_s << u"cetio.bmp"_s << u"neck for body"_s << 1.4;
    QTest::newRow("Diplodocus' neck, Camarasaurus'") << u"diplo.bmp"_s << u"camara.bmp"_s << u"neck"_s << 2.0;
    QTest::newRow("Apatosaurus' neck, Diplodocus'") << u"apato.bmp"_s << u"diplo.bmp"_s << u"neck width"_s << 1.8;
    // Camarasaurus' neck is half as long again as its short body;
    // Cetiosaurus' level one is a true long-neck's, a little longer than its
    // long, deep body (shorter, the animal read as a hippo).
    QTest::newRow("Camarasaurus' neck length, Cetiosaurus'")
        << u"camara.bmp"_s << u"cetio.bmp"_s << u"neck for body"_s << 1.2;
    // Cetiosaurus' tail is as long as its neck: cut short, the deep-bodied
    // animal read as a hippo. Camarasaurus keeps the short tail.
    QTest::newRow("Cetiosaurus' tail, Camarasaurus'") << u"cetio.bmp"_s << u"camara.bmp"_s << u"tail"_s << 1.15;
    // Brachiosaurus' neck rises far longer than its body, a giraffe's build;
    // as long as its body it read as a fat animal with a short neck.
    QTest::newRow("Brachiosaurus' neck length, Titanosaurus'")
        << u"brach.bmp"_s << u"titano.bmp"_s << u"neck for body"_s << 1.3;
    // Camarasaurus carries a short tail, and even Cetiosaurus' long one is
    // well short of Diplodocus' whip.
    QTest::newRow("Diplodocus' tail, Camarasaurus'") << u"diplo.bmp"_s << u"camara.bmp"_s << u"tail"_s << 1.5;
    QTest::newRow("Diplodocus' tail, Cetiosaurus'") << u"diplo.bmp"_s << u"cetio.bmp"_s << u"tail"_s << 1.8;
    // Diplodocus is long and low but stands on long legs under a slender
    // body; its legs once read as stumps beside the heavier giants'.
    QTest::newRow("Diplodocus' legs, Apatosaurus'") << u"diplo.bmp"_s << u"apato.bmp"_s << u"legs"_s << 1.2;
    // Apatosaurus is heavier, but still stands on a sauropod's long legs;
    // shorter than its body was deep, they read as stumps under a slug.
    QTest::newRow("Apatosaurus' legs, Cetiosaurus'") << u"apato.bmp"_s << u"cetio.bmp"_s << u"legs"_s << 1.2;
    // Anchisaurus' big thumb claw against Plateosaurus' ordinary one: at the
    // same size the two differed only in build.
    QTest::newRow("Anchisaurus' thumb claw, Plateosaurus'") << u"anch.bmp"_s << u"plate.bmp"_s << u"claw"_s << 1.3;
    QTest::newRow("Diplodocus' legs, Cetiosaurus'") << u"diplo.bmp"_s << u"cetio.bmp"_s << u"legs"_s << 1.4;
    // ... and Apatosaurus' legs are the thick ones, Diplodocus' once thicker;
    // yet Diplodocus stands on pillars too (thin as sticks, they read as
    // spindly).
    QTest::newRow("Apatosaurus' leg bulk, Diplodocus'") << u"apato.bmp"_s << u"diplo.bmp"_s << u"leg bulk"_s << 1.1;
    // Three long-necks a child saw as one animal lying low. Apatosaurus is
    // the massive one: a trunk nearly as deep as it is long on the stoutest
    // legs, where Diplodocus' is long and slim; Cetiosaurus is bulky too,
    // yet on lighter legs, and Diplodocus stretches the longest neck of the
    // three for its body. Drawn with bodies alike, Apatosaurus was told from
    // Cetiosaurus only by its neck and tail.
    QTest::newRow("Apatosaurus' body, Diplodocus'") << u"apato.bmp"_s << u"diplo.bmp"_s << u"depth"_s << 1.5;
    QTest::newRow("Apatosaurus' leg bulk, Cetiosaurus'") << u"apato.bmp"_s << u"cetio.bmp"_s << u"leg bulk"_s << 1.1;
    QTest::newRow("Cetiosaurus' body, Diplodocus'") << u"cetio.bmp"_s << u"diplo.bmp"_s << u"depth"_s << 1.3;
    QTest::newRow("Diplodocus' neck, Apatosaurus'") << u"diplo.bmp"_s << u"apato.bmp"_s << u"neck"_s << 1.5;
    // The small meat-eaters by their proportions, not their props.
    QTest::newRow("Coelophysis' neck, Coelurus'") << u"coelphy.bmp"_s << u"coel1.bmp"_s << u"neck"_s << 2.0;
    QTest::newRow("Coelophysis' neck, Compsognathus'") << u"coelphy.bmp"_s << u"comp.bmp"_s << u"neck"_s << 2.0;
    QTest::newRow("Compsognathus' tail, Segisaurus'") << u"comp.bmp"_s << u"segi.bmp"_s << u"tail"_s << 1.6;
    QTest::newRow("Coelurus' tail, Coelophysis'") << u"coel1.bmp"_s << u"coelphy.bmp"_s << u"tail"_s << 1.2;
    QTest::newRow("Segisaurus' arms, Compsognathus'") << u"segi.bmp"_s << u"comp.bmp"_s << u"arms"_s << 2.0;
    QTest::newRow("Coelurus' legs, Compsognathus'") << u"coel1.bmp"_s << u"comp.bmp"_s << u"legs"_s << 1.6;
    // Coelurus: long three-fingered arms and a very long, thin tail.
    QTest::newRow("Coelurus' arms, Compsognathus'") << u"coel1.bmp"_s << u"comp.bmp"_s << u"arms"_s << 2.5;
    QTest::newRow("Coelurus' tail, Compsognathus'") << u"coel1.bmp"_s << u"comp.bmp"_s << u"tail"_s << 1.4;
    // Segisaurus is a small cousin of Coelophysis on a short neck under a
    // small, light head; with Coelophysis' long thin neck it read as a small
    // Coelophysis. Coelurus grasps with long hands, Segisaurus' are short.
    QTest::newRow("Coelophysis' neck, Segisaurus'") << u"coelphy.bmp"_s << u"segi.bmp"_s << u"neck"_s << 2.4;
    QTest::newRow("Coelurus' hands, Segisaurus'") << u"coel1.bmp"_s << u"segi.bmp"_s << u"hands"_s << 2.0;
    QTest::newRow("Coelophysis' head, Segisaurus'") << u"coelphy.bmp"_s << u"segi.bmp"_s << u"head"_s << 2.5;
    // Yet Segisaurus is a light, bird-like runner, its body held high on
    // long legs: drawn sturdy on short ones under a big head, it read as a
    // low-slung crocodile-line reptile. Coelophysis, the whippet of the
    // three, stands on the longest legs of all.
    QTest::newRow("Segisaurus' legs, Compsognathus'") << u"segi.bmp"_s << u"comp.bmp"_s << u"legs"_s << 1.15;
    QTest::newRow("Coelophysis' legs, Segisaurus'") << u"coelphy.bmp"_s << u"segi.bmp"_s << u"legs"_s << 1.2;
    QTest::newRow("Coelophysis' legs, Compsognathus'") << u"coelphy.bmp"_s << u"comp.bmp"_s << u"legs"_s << 1.4;
    // Megalosaurus is no Tyrannosaurus: a smaller head for its long body, and
    // long, strong arms where Allosaurus' and Tyrannosaurus' are short.
    QTest::newRow("Tyrannosaurus' head, Megalosaurus'")
        << u"tyranno.bmp"_s << u"mega.bmp"_s << u"head for body"_s << 2.0;
    QTest::newRow("Megalosaurus' arms, Allosaurus'") << u"mega.bmp"_s << u"allo.bmp"_s << u"arms"_s << 1.5;
    // Coelurus' long, low head against Compsognathus' short one: with a
    // raptor's short snout it read as one of the small raptors.
    QTest::newRow("Coelurus' snout, Compsognathus'") << u"coel1.bmp"_s << u"comp.bmp"_s << u"snout"_s << 1.2;
    QTest::newRow("Troodon's legs, Dromaeosaurus'") << u"troodon.bmp"_s << u"dromeo.bmp"_s << u"legs"_s << 1.6;
    // Caenagnathus on a longer neck and longer legs than Oviraptor.
    QTest::newRow("Caenagnathus' neck, Oviraptor's") << u"caenag.bmp"_s << u"ovirap.bmp"_s << u"neck"_s << 2.0;
    QTest::newRow("Caenagnathus' legs, Oviraptor's") << u"caenag.bmp"_s << u"ovirap.bmp"_s << u"legs"_s << 2.2;
    // Like a big flightless bird: a long neck and long, slim legs; with
    // Avimimus' neck and Oviraptor's thick legs it read as neither.
    QTest::newRow("Caenagnathus' neck, Avimimus'") << u"caenag.bmp"_s << u"avim.bmp"_s << u"neck"_s << 1.6;
    QTest::newRow("Oviraptor's leg bulk, Caenagnathus'") << u"ovirap.bmp"_s << u"caenag.bmp"_s << u"leg bulk"_s << 1.4;
    // Caenagnathus' long arms with big claws against Oviraptor's short ones.
    QTest::newRow("Caenagnathus' arms, Oviraptor's") << u"caenag.bmp"_s << u"ovirap.bmp"_s << u"arms"_s << 1.8;
    // Troodon's short deep skull against Saurornithoides' long narrow one.
    QTest::newRow("Troodon's head, Saurornithoides'") << u"troodon.bmp"_s << u"sauron.bmp"_s << u"head"_s << 1.3;
    // Troodon's big, high skull sits on a slim neck, so its round braincase
    // shows; on a neck nearly as deep as the head it read as a sock puppet.
    QTest::newRow("Troodon's head for neck, Saurornithoides'")
        << u"troodon.bmp"_s << u"sauron.bmp"_s << u"head for neck"_s << 1.5;
    // ... and Saurornithoides' long, low snout far longer than Troodon's: at
    // less than twice its length the two read as one troodontid.
    QTest::newRow("Saurornithoides' snout, Troodon's") << u"sauron.bmp"_s << u"troodon.bmp"_s << u"snout"_s << 2.2;
    QTest::newRow("Deinonychus' head, Velociraptor's") << u"deino.bmp"_s << u"drypto.bmp"_s << u"head"_s << 1.3;
    // Deinonychus' long snout against Dromaeosaurus' short box of a head.
    QTest::newRow("Deinonychus' snout, Dromaeosaurus'") << u"deino.bmp"_s << u"dromeo.bmp"_s << u"snout"_s << 2.2;
    // ... a big head for its short body, on thick legs: stocky Dromaeosaurus
    // against the long, lithe runner.
    QTest::newRow("Dromaeosaurus' head for body, Deinonychus'")
        << u"dromeo.bmp"_s << u"deino.bmp"_s << u"head for body"_s << 1.2;
    QTest::newRow("Dromaeosaurus' leg bulk, Deinonychus'") << u"dromeo.bmp"_s << u"deino.bmp"_s << u"leg bulk"_s << 1.3;
    // Saurornithoides' long, low snout is the longest of the group for the
    // animal's size: drawn on a small head it read as any long-snouted raptor.
    QTest::newRow("Saurornithoides' snout for body, Velociraptor's")
        << u"sauron.bmp"_s << u"drypto.bmp"_s << u"snout for body"_s << 1.3;
    QTest::newRow("Saurornithoides' snout for body, Deinonychus'")
        << u"sauron.bmp"_s << u"deino.bmp"_s << u"snout for body"_s << 1.5;
    // Avimimus a long-necked little runner, no stocky Oviraptor.
    QTest::newRow("Avimimus' neck, Oviraptor's") << u"avim.bmp"_s << u"ovirap.bmp"_s << u"neck"_s << 1.8;
    QTest::newRow("Avimimus' legs, Oviraptor's") << u"avim.bmp"_s << u"ovirap.bmp"_s << u"legs"_s << 1.3;
    // Mussaurus a hatchling: a big head on a short neck; Anchisaurus' long one.
    QTest::newRow("Mussaurus' head, Plateosaurus'") << u"muss.bmp"_s << u"plate.bmp"_s << u"head"_s << 2.5;
    QTest::newRow("Anchisaurus' neck, Mussaurus'") << u"anch.bmp"_s << u"muss.bmp"_s << u"neck"_s << 2.5;
    // The hatchling's own proportions, bolder than an egg beside it: a head
    // far bigger for its body than a grown-up's, a very short snout, stubby
    // legs and a short tail.
    QTest::newRow("Mussaurus' head, Anchisaurus'") << u"muss.bmp"_s << u"anch.bmp"_s << u"head"_s << 2.4;
    QTest::newRow("Anchisaurus' snout, Mussaurus'") << u"anch.bmp"_s << u"muss.bmp"_s << u"snout"_s << 1.9;
    QTest::newRow("Plateosaurus' legs, Mussaurus'") << u"plate.bmp"_s << u"muss.bmp"_s << u"legs"_s << 1.7;
    QTest::newRow("Plateosaurus' tail, Mussaurus'") << u"plate.bmp"_s << u"muss.bmp"_s << u"tail"_s << 2.5;
    // Plateosaurus' deep body against Anchisaurus' slender one.
    QTest::newRow("Plateosaurus' body, Anchisaurus'") << u"plate.bmp"_s << u"anch.bmp"_s << u"depth"_s << 1.4;
    QTest::newRow("Camptosaurus' body, Hypsilophodon's") << u"campto.bmp"_s << u"hypsil.bmp"_s << u"depth"_s << 1.1;
    // Camptosaurus stands with its hips high on long hind legs, its back
    // sloping down to the shoulders; on Iguanodon's legs it crawled.
    QTest::newRow("Camptosaurus' legs, Iguanodon's") << u"campto.bmp"_s << u"iguano.bmp"_s << u"legs"_s << 1.25;
    // The small beaked runners: Fabrosaurus very slim on long legs, and
    // Lanasaurus long-legged too, against the bigger, sturdier
    // Hypsilophodon on stout legs; Hypsilophodon's short deep head against
    // Fabrosaurus' small one. Alike in size and build, the two read as one
    // animal in two colours.
    QTest::newRow("Fabrosaurus' legs, Hypsilophodon's") << u"fabro.bmp"_s << u"hypsil.bmp"_s << u"legs"_s << 1.4;
    QTest::newRow("Lanasaurus' legs, Hypsilophodon's") << u"lanasaur.bmp"_s << u"hypsil.bmp"_s << u"legs"_s << 1.2;
    QTest::newRow("Hypsilophodon's leg bulk, Fabrosaurus'")
        << u"hypsil.bmp"_s << u"fabro.bmp"_s << u"leg bulk"_s << 1.6;
    QTest::newRow("Hypsilophodon's frame, Fabrosaurus'") << u"hypsil.bmp"_s << u"fabro.bmp"_s << u"frame"_s << 1.1;
    QTest::newRow("Hypsilophodon's head, Fabrosaurus'") << u"hypsil.bmp"_s << u"fabro.bmp"_s << u"head"_s << 1.3;
    // Fabrosaurus' tail is the longer for its slim body; Lanasaurus' hands
    // reach further than Hypsilophodon's small ones.
    QTest::newRow("Fabrosaurus' tail, Hypsilophodon's") << u"fabro.bmp"_s << u"hypsil.bmp"_s << u"tail"_s << 1.1;
    QTest::newRow("Lanasaurus' arms, Hypsilophodon's") << u"lanasaur.bmp"_s << u"hypsil.bmp"_s << u"arms"_s << 1.3;
    // Lanasaurus' small beaked head, a plant-eater's: bigger for its body
    // than Hypsilophodon's short deep one, it read as a meat-eater's.
    QTest::newRow("Hypsilophodon's head, Lanasaurus'") << u"hypsil.bmp"_s << u"lanasaur.bmp"_s << u"head"_s << 1.1;
    // Lanasaurus' long grasping fingers; Ornithomimus' long straight ones
    // against the stouter Garudimimus'.
    QTest::newRow("Lanasaurus' hands, Hypsilophodon's") << u"lanasaur.bmp"_s << u"hypsil.bmp"_s << u"hands"_s << 2.0;
    QTest::newRow("Ornithomimus' hands, Garudimimus'") << u"ornith.bmp"_s << u"garudi.bmp"_s << u"hands"_s << 1.8;
    // Ankylosaurus' broad horned head against Nodosaurus' small one.
    QTest::newRow("Ankylosaurus' head, Nodosaurus'") << u"ankly.bmp"_s << u"nodo.bmp"_s << u"head"_s << 1.4;
    // Caenagnathus' big, deep-beaked head is no ostrich dinosaur's small one.
    QTest::newRow("Caenagnathus' head, Ornithomimus'") << u"caenag.bmp"_s << u"ornith.bmp"_s << u"head"_s << 1.5;
}

// Where a child told two species apart by one part, that part stays clearly
// bigger in the first: legs and necks against the body's depth, so a larger
// figure is not simply a longer one.
void TestSpeciesFigures::look_alike_builds()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, measure);
    QFETCH(double, factor);
    const SpeciesLook *a = look_of(first);
    const SpeciesLook *b = look_of(second);
    QVERIFY2(a != nullptr && b != nullptr, "a picture without a row");
    auto measured = [&measure](const SpeciesLook &look) -> double {
        if (measure == u"legs")
            return look.hind_leg / look.body_depth;
        if (measure == u"neck")
            return look.neck_len / look.body_depth;
        if (measure == u"arms")
            return look.front_leg / look.body_depth;
        if (measure == u"hands")
            return look.front_leg * look.detail.hand / look.body_depth;
        if (measure == u"head")
            return look.head_size * look.detail.skull / look.body_depth;
        if (measure == u"tail")
            return look.tail_len / look.body_depth;
        if (measure == u"depth")
            return look.body_depth / look.body_len;
        if (measure == u"neck width")
            return look.neck_width / look.body_depth;
        if (measure == u"sickle")
            return look.detail.sickle;
        if (measure == u"snout")
            return look.detail.snout;
        if (measure == u"frame")
            return look.frame;
        if (measure == u"neck for body")
            return look.neck_len / look.body_len;
        if (measure == u"leg bulk")
            return look.limb_bulk;
        if (measure == u"claw")
            return look.detail.claw;
        if (measure == u"hand for arm")
            return look.detail.hand;
        if (measure == u"head for body")
            return look.head_size / look.body_len;
        if (measure == u"head for neck")
            return look.head_size * look.detail.skull / look.neck_width;
        if (measure == u"snout for body")
            return look.head_size * look.detail.snout / look.body_depth;
        return 0.0;
    };
    const double of_first = measured(*a);
    const double of_second = measured(*b);
    QVERIFY2(of_first > 0 && of_second > 0, qPrintable(u"no measure "_s + measure));
    QVERIFY2(of_first > of_second * factor,
             qPrintable(u"%1: %2 against %3"_s.arg(measure).arg(of_first).arg(of_second)));
}

void TestSpeciesFigures::four_legged_stances_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("lowest_rise");
    QTest::addColumn<double>("highest_rise");
    QTest::addColumn<double>("lowest_shoulder");
    QTest::addColumn<double>("highest_shoulder");
    // Giraffe-like: the neck steep over front legs clearly longer than the
    // hind, yet standing on all fours; with shoulders twice as high as the
    // hips it read as an animal rearing up, at 1.4 times as high as one on
    // legs of a length.
    QTest::newRow("Brachiosaurus") << u"brach.bmp"_s << 55.0 << 90.0 << 1.5 << 1.6;
    // The long neck held out nearly level, the hips clearly the highest
    // point of the back: front legs as long as the hind ones read as a
    // table. The neck still rises gently: carried dead level it lowered the
    // head to the grass, and the animal read as a long, low crawler.
    QTest::newRow("Diplodocus") << u"diplo.bmp"_s << 8.0 << 20.0 << 0.7 << 0.8;
    // Each of the middle three in a band of its own.
    QTest::newRow("Apatosaurus") << u"apato.bmp"_s << 15.0 << 33.0 << 0.8 << 1.0;
    // Camarasaurus' neck rises at about half a right angle, the boxy head
    // held out ahead of it; held up like a camel's it read as one.
    QTest::newRow("Camarasaurus") << u"camara.bmp"_s << 34.0 << 46.0 << 0.95 << 1.2;
    // A long neck held out nearly level over a level back.
    QTest::newRow("Cetiosaurus") << u"cetio.bmp"_s << -10.0 << 15.0 << 0.95 << 1.05;
    // Stegosaurus: short front legs under high hips, the back falling from
    // the hips to a head carried low (it once stood on front legs as long
    // to the eye as its hind legs).
    QTest::newRow("Stegosaurus") << u"stego.bmp"_s << -40.0 << -5.0 << 0.35 << 0.5;
}

// Five long-necked giants a child once sent round in a circle, and a
// plated animal: each carries its neck at its own angle over its own line
// of back, measured on the figure (the shoulder to the tip of the snout)
// and the leg lengths.
void TestSpeciesFigures::four_legged_stances()
{
    QFETCH(QString, picture);
    QFETCH(double, lowest_rise);
    QFETCH(double, highest_rise);
    QFETCH(double, lowest_shoulder);
    QFETCH(double, highest_shoulder);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const double rise = neck_rise(*look);
    QVERIFY2(rise >= lowest_rise && rise <= highest_rise, qPrintable(u"the head rises at %1 degrees"_s.arg(rise)));
    const double shoulder = look->front_leg / look->hind_leg;
    QVERIFY2(shoulder >= lowest_shoulder && shoulder <= highest_shoulder,
             qPrintable(u"shoulders %1 times as high as the hips"_s.arg(shoulder)));
}

void TestSpeciesFigures::neck_steepness_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // Camarasaurus raises its neck at about half a right angle; held up
    // like a camel's, its nape rose from the shoulders at 54 degrees.
    QTest::newRow("Camarasaurus") << u"camara.bmp"_s << 40.0 << 50.0;
    // Brachiosaurus' neck stands steeper than any, yet not upright.
    QTest::newRow("Brachiosaurus") << u"brach.bmp"_s << 62.0 << 85.0;
}

// The slope of the lower neck, where it leaves the shoulders: the line
// along its back edge, the nape, from three tenths to six tenths of the way
// up from the shoulder to the top of the figure, in degrees above level.
void TestSpeciesFigures::neck_steepness()
{
    QFETCH(QString, picture);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure figure = figure_of(*look);
    const QPointF shoulder(look->body_len, -look->front_leg);
    qreal top = 0;
    for (const Part &part : figure)
        top = std::min(top, part.path.boundingRect().top());
    auto nape_at = [&](qreal share) {
        const qreal y = shoulder.y() + (top - shoulder.y()) * share;
        QPainterPath strip;
        const qreal from = shoulder.x() - look->body_depth * 0.3;
        strip.addRect(from, y, 10 * look->neck_len, 0.5);
        QRectF neck;
        for (const Part &part : figure)
            if (part.finish != Finish::stroke)
                neck = neck.united(part.path.intersected(strip).boundingRect());
        return QPointF(neck.left(), y);
    };
    const QPointF low = nape_at(0.3);
    const QPointF high = nape_at(0.6);
    const double rise = std::atan2(low.y() - high.y(), high.x() - low.x()) * 180 / M_PI;
    QVERIFY2(rise >= lowest && rise <= highest, qPrintable(u"the neck rises at %1 degrees"_s.arg(rise)));
}

void TestSpeciesFigures::long_necked_trunks_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("least_trunk");
    QTest::addColumn<double>("most_trunk");
    QTest::addColumn<double>("least_depth");
    // Diplodocus' trunk once looked a short, skinny link between its neck
    // and tail (0.42 of the neck's length, half the hip's height deep); at
    // six tenths of the hip's height deep it still read as thin.
    QTest::newRow("Diplodocus") << u"diplo.bmp"_s << 0.5 << 0.6 << 0.61;
    // Brachiosaurus' body under its neck: slim, it read as a small
    // long-neck; as long as the neck, as a fat body with a short one.
    // Under a hip to shoulder length of 0.55 of its neck it read as stubby.
    QTest::newRow("Brachiosaurus") << u"brach.bmp"_s << 0.56 << 0.75 << 0.75;
    // Camarasaurus' body is short, but no longer a stub below its neck.
    QTest::newRow("Camarasaurus") << u"camara.bmp"_s << 0.6 << 0.8 << 0.8;
    // Cetiosaurus' long, heavy body carries a neck a little longer than
    // itself: with a neck shorter than the body (1.07 of it), the animal read
    // as a hippo.
    QTest::newRow("Cetiosaurus") << u"cetio.bmp"_s << 0.75 << 0.9 << 0.8;
}

// A long-necked giant's trunk against what it carries: its length from the
// hip to the shoulder against the neck's, within a band of its own, and its
// depth against the hip's height.
void TestSpeciesFigures::long_necked_trunks()
{
    QFETCH(QString, picture);
    QFETCH(double, least_trunk);
    QFETCH(double, most_trunk);
    QFETCH(double, least_depth);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const double trunk = look->body_len / look->neck_len;
    QVERIFY2(trunk >= least_trunk && trunk <= most_trunk,
             qPrintable(u"the trunk is %1 of the neck's length"_s.arg(trunk)));
    const double depth = look->body_depth / look->hind_leg;
    QVERIFY2(depth >= least_depth, qPrintable(u"the trunk is %1 of the hip's height deep"_s.arg(depth)));
}

void TestSpeciesFigures::bulk_in_the_frame_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("least_share");
    // Brachiosaurus under its tall neck: slim and small, it covered under an
    // eighth of the frame its head reached the top of, and a child took it
    // for a small animal; its neck is now far longer than its body, so
    // its thick neck and long legs carry the bulk the trunk gave up.
    QTest::newRow("Brachiosaurus") << u"brach.bmp"_s << 0.128;
}

// How much of the frame the figure covers, fitted into it as the masks are.
void TestSpeciesFigures::bulk_in_the_frame()
{
    QFETCH(QString, picture);
    QFETCH(double, least_share);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QImage mask = figure_mask(figure_of(*look), mask_frame);
    const double share = filled_share(mask);
    QVERIFY2(share >= least_share, qPrintable(u"the figure covers %1 of the frame"_s.arg(share)));
}

void TestSpeciesFigures::giants_fill_their_pictures_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("least_share");
    // The long-necks are the biggest animals in the book and must look it in
    // their own pictures: fitted whole into the frame, Diplodocus' long whip
    // tail shrank it to 0.08 of its picture and children called it "a small
    // long-neck"; a giant may run its tail off the edge instead. Brachiosaurus'
    // tall neck sets its height, so it covers least of them.
    QTest::newRow("Brachiosaurus") << u"brach.bmp"_s << 0.11;
    QTest::newRow("Diplodocus") << u"diplo.bmp"_s << 0.12;
    QTest::newRow("Apatosaurus") << u"apato.bmp"_s << 0.15;
    QTest::newRow("Camarasaurus") << u"camara.bmp"_s << 0.17;
    QTest::newRow("Cetiosaurus") << u"cetio.bmp"_s << 0.17;
    QTest::newRow("Titanosaurus") << u"titano.bmp"_s << 0.2;
}

// How much of its picture the figure covers, placed there as the picture
// generator places it.
void TestSpeciesFigures::giants_fill_their_pictures()
{
    QFETCH(QString, picture);
    QFETCH(double, least_share);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure figure = figure_of(*look);
    const QTransform to_picture = place_in_picture(*look, figure_bounds(figure));
    QImage mask(picture_width, picture_height, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        for (const auto &part : figure)
            if (part.finish != Finish::stroke)
                painter.fillPath(to_picture.map(part.path), Qt::white);
    }
    const double share = filled_share(mask);
    QVERIFY2(share >= least_share, qPrintable(u"the figure covers %1 of its picture"_s.arg(share)));
}

void TestSpeciesFigures::two_legged_carriage_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // Troodon holds its head high on an upright neck.
    QTest::newRow("Troodon") << u"troodon.bmp"_s << 30.0 << 90.0;
    // Saurornithoides reaches forward on a raised S-neck, its head lower
    // than Troodon's; held level with its back it read as a crocodile.
    QTest::newRow("Saurornithoides") << u"sauron.bmp"_s << 8.0 << 26.0;
    // Segisaurus stretches up after the dragonfly over its head; reaching
    // level ahead like Compsognathus, the two swapped places.
    QTest::newRow("Segisaurus") << u"segi.bmp"_s << 45.0 << 85.0;
    // Ornithomimus runs with its head thrust forward on its long neck; held
    // high on an upright neck it stood like tall Caenagnathus.
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s << 25.0 << 45.0;
}

// The angle from the root of the neck to the tip of the snout, measured on
// the figure as it is built.
void TestSpeciesFigures::two_legged_carriage()
{
    QFETCH(QString, picture);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    QCOMPARE(look->plan, Plan::biped);
    const double rise = head_carriage(*look);
    QVERIFY2(rise >= lowest && rise <= highest, qPrintable(u"the head rises at %1 degrees"_s.arg(rise)));
}

void TestSpeciesFigures::feet_on_the_ground_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("feet");
    // Ornithomimus, the ostrich dinosaur, runs: its trailing foot has left
    // the ground. With both feet down in a walker's stride it stood like
    // its cousins.
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s << 1;
    QTest::newRow("Garudimimus") << u"garudi.bmp"_s << 2;
    QTest::newRow("Caenagnathus") << u"caenag.bmp"_s << 2;
    QTest::newRow("Avimimus") << u"avim.bmp"_s << 2;
}

// A foot is down where a part of the figure other than a claw comes within
// a fiftieth of the hip's height of the ground. A foot lifted in the stride
// shows at a glance: no other part comes within a sixth of the hip's height
// of the ground, and the runner's legs are thrown wide, from the toes on the
// ground to the back of the lifted foot (the lowest part off the ground)
// a fifth further than the hip is high; a walker's short stride with its
// foot lifted spans less than the hip's height.
void TestSpeciesFigures::feet_on_the_ground()
{
    QFETCH(QString, picture);
    QFETCH(int, feet);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const qreal hip = look->hind_leg;
    int down = 0;
    QRectF planted;
    QRectF lifted(0, -hip * 2, 0, 0);
    for (const Part &part : figure_of(*look)) {
        if (part.colour == bone || part.finish == Finish::stroke)
            continue;
        const QRectF box = part.path.boundingRect();
        if (box.bottom() > -hip * 0.02) {
            ++down;
            planted = box;
        } else if (box.bottom() > lifted.bottom()) {
            lifted = box;
        }
    }
    QVERIFY2(down == feet, qPrintable(u"%1 parts on the ground"_s.arg(down)));
    if (feet != 1)
        return;
    QVERIFY2(lifted.bottom() < -hip / 6,
             qPrintable(u"the lifted foot comes down to %1 of the hip's height"_s.arg(-lifted.bottom() / hip)));
    const double stride = (planted.right() - lifted.left()) / hip;
    QVERIFY2(stride > 1.2, qPrintable(u"the feet are %1 of the hip's height apart"_s.arg(stride)));
}

void TestSpeciesFigures::two_legged_chests_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // Plateosaurus stands up on its hind legs, its chest held high over the
    // hips; carried barely above them it crouched like small Anchisaurus.
    QTest::newRow("Plateosaurus") << u"plate.bmp"_s << 1.3 << 1.6;
    // Anchisaurus goes on all fours, its chest lower than its hips.
    QTest::newRow("Anchisaurus") << u"anch.bmp"_s << 0.7 << 1.0;
    // Segisaurus carries its chest raised like a bird's; nearly level with
    // its hips it read as a low-slung crocodile-line reptile.
    QTest::newRow("Segisaurus") << u"segi.bmp"_s << 1.18 << 1.45;
    // Dromaeosaurus stands up stocky like a small tyrant, its chest well over
    // its hips; Deinonychus runs with its back level. Both crouched alike
    // with the chest a little raised, like Velociraptor.
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s << 1.25 << 1.6;
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << 1.0 << 1.15;
}

// The shoulder's height over the ground against the hip's, on the figure's
// neck root as the head's carriage measures it.
void TestSpeciesFigures::two_legged_chests()
{
    QFETCH(QString, picture);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    QCOMPARE(look->plan, Plan::biped);
    const qreal tilt = look->tilt * M_PI / 180;
    const double chest = (look->hind_leg + look->body_len * std::sin(tilt)) / look->hind_leg;
    QVERIFY2(chest >= lowest && chest <= highest,
             qPrintable(u"the shoulder stands %1 times as high as the hip"_s.arg(chest)));
}

void TestSpeciesFigures::domed_braincase_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("domed");
    // Troodon's big brain: a high, rounded skull roof behind the eye.
    QTest::newRow("Troodon") << u"troodon.bmp"_s << true;
    QTest::newRow("Saurornithoides") << u"sauron.bmp"_s << false;
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << false;
    // A deep snout is not a dome: Dromaeosaurus' box keeps its roof flat.
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s << false;
}

// How far the roof of the skull over the braincase (three tenths of the way
// from its back) stands above the top of the snout (four fifths of the way),
// against the skull's depth.
void TestSpeciesFigures::domed_braincase()
{
    QFETCH(QString, picture);
    QFETCH(bool, domed);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QPainterPath skin = sketch_head(*look).skin;
    const qreal step = (skull_slice(skin, 0.8).top() - skull_slice(skin, 0.3).top()) / skin.boundingRect().height();
    QVERIFY2((step > 0.32) == domed, qPrintable(u"the braincase stands %1 of the depth over the snout"_s.arg(step)));
}

void TestSpeciesFigures::necks_leave_the_chest_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("thinnest");
    QTest::addColumn<double>("thickest");
    // Cetiosaurus' short neck once grew out of its chest like a wedge, and
    // the animal read as a blob with a head on it.
    QTest::newRow("Cetiosaurus") << u"cetio.bmp"_s << 0.2 << 0.48;
    QTest::newRow("Diplodocus") << u"diplo.bmp"_s << 0.1 << 0.35;
    // Apatosaurus' neck is the thickest of all: at its root nearly as deep
    // as the body (cut upright across its rise it measures a little deeper),
    // and still a neck, not the front half of a pillow-like body: its top
    // and underside now rise clear of the back and the chest. At 0.8 of the
    // body's depth it read as a generic neck made thicker.
    QTest::newRow("Apatosaurus") << u"apato.bmp"_s << 0.85 << 1.05;
}

// Three tenths of the way from the shoulder to the tip of the snout the
// figure is the neck alone, clear of the chest: how deep it is there,
// measured upright on the built figure, against the body's depth.
void TestSpeciesFigures::necks_leave_the_chest()
{
    QFETCH(QString, picture);
    QFETCH(double, thinnest);
    QFETCH(double, thickest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const double depth = neck_depth_at(*look, 0.3);
    QVERIFY2(depth > 0, "nothing ahead of the chest");
    QVERIFY2(depth >= thinnest && depth <= thickest,
             qPrintable(u"the neck is %1 of the body's depth near its root"_s.arg(depth)));
}

void TestSpeciesFigures::necks_near_the_head_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("deep");
    // Apatosaurus' neck is a deep slab to just behind its small head: only
    // as deep at its root, it read as Diplodocus' neck made thicker.
    QTest::newRow("Apatosaurus") << u"apato.bmp"_s << true;
    QTest::newRow("Diplodocus") << u"diplo.bmp"_s << false;
    QTest::newRow("Cetiosaurus") << u"cetio.bmp"_s << false;
    QTest::newRow("Titanosaurus") << u"titano.bmp"_s << false;
}

// Seven tenths of the way from the shoulder to the tip of the snout, still
// on the neck of a giant that carries it low: a deep neck there is more than
// seven tenths as deep as the body (a thick but ordinary one was six), an
// ordinary one well under half.
void TestSpeciesFigures::necks_near_the_head()
{
    QFETCH(QString, picture);
    QFETCH(bool, deep);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const double depth = neck_depth_at(*look, 0.7);
    QVERIFY2(depth > 0, "nothing ahead of the chest");
    QVERIFY2(deep ? depth > 0.7 : depth < 0.4,
             qPrintable(u"the neck is %1 of the body's depth behind the head"_s.arg(depth)));
    if (!deep)
        return;
    // The small head on a neck deeper than itself keeps an outline of its
    // own: a part in the skin's colour no bigger than the skull, drawn over
    // the neck's end. Merged into the neck's outline, Apatosaurus' head was
    // no more than the rounded end of its neck.
    const QRectF skull = sketch_head(*look).skin.boundingRect();
    const QColor skin = QColor::fromRgb(look->skin);
    const qreal most = std::max(skull.width(), skull.height()) * look->head_size * 1.2;
    const Figure figure = figure_of(*look);
    const auto head = std::find_if(figure.begin(), figure.end(), [&](const Part &part) {
        const QRectF box = part.path.boundingRect();
        return part.colour == skin && part.outline > 0 && box.width() < most && box.height() < most
               && box.height() > skull.height() * look->head_size * 0.8;
    });
    QVERIFY2(head != figure.end(), "no outline of the head's own over the neck");
    // ... and its crown stands clear of the neck: a quarter of the way
    // along the head from its back, the rest of the figure stays below the
    // top of the head. Where the neck ran on as deep to its end, its top
    // rose over the back of the head like a hood.
    const QRectF box = head->path.boundingRect();
    QPainterPath strip;
    strip.addRect(box.left() + box.width() / 4, box.top() - 10 * box.height(), 0.5, 21 * box.height());
    QRectF neck;
    for (const Part &part : figure)
        if (&part != &*head && part.finish != Finish::stroke)
            neck = neck.united(part.path.intersected(strip).boundingRect());
    QVERIFY2(neck.top() > box.top(),
             qPrintable(u"the neck's top at %1 over a head whose top is at %2"_s.arg(neck.top()).arg(box.top())));
}

void TestSpeciesFigures::tails_clear_of_the_ground_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(species_looks.size()); ++row) {
        const SpeciesLook &look = species_looks[std::size_t(row)];
        if (look.head == Head::sauropod || look.head == Head::diplodocid || look.head == Head::boxy)
            QTest::newRow(std::string(look.picture).c_str()) << row;
    }
}

// A long-necked giant carries its tail off the ground; a tail dragging
// behind a body that slopes down to the hips reads as an animal rearing
// up. More than three fifths of the hip's height behind the hip the hind
// legs are left behind and the figure is the tail alone: its lowest point
// stays two fifths of the hip's height clear of the ground.
void TestSpeciesFigures::tails_clear_of_the_ground()
{
    QFETCH(int, row);
    const SpeciesLook &look = species_looks[std::size_t(row)];
    const Figure figure = figure_of(look);
    QPainterPath behind;
    behind.addRect(-10 * look.tail_len, -10 * look.hind_leg, 10 * look.tail_len - look.hind_leg * 0.6,
                   11 * look.hind_leg);
    QRectF tail;
    for (const Part &part : figure)
        if (part.finish != Finish::stroke)
            tail = tail.united(part.path.intersected(behind).boundingRect());
    QVERIFY2(!tail.isEmpty(), "no tail behind the hind legs");
    QVERIFY2(
        tail.bottom() <= -look.hind_leg * 0.4,
        qPrintable(
            u"the tail comes down to %1 above the ground for hips %2 high"_s.arg(-tail.bottom()).arg(look.hind_leg)));
}

void TestSpeciesFigures::horns_a_child_counts_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("horns");
    QTest::newRow("Triceratops") << u"tricer.bmp"_s << 3;
    QTest::newRow("Ceratosaurus") << u"cerato.bmp"_s << 1;
    QTest::newRow("Protoceratops") << u"proto.bmp"_s << 0;
    QTest::newRow("Allosaurus") << u"allo.bmp"_s << 0;
    // The small crest in front of Garudimimus' eye was drawn as a knob in the
    // face's colour and read as a dark bump; it is a small, pale pointed bump
    // now, still one a child counts (drawn tall, it read as a rhino's horn).
    QTest::newRow("Garudimimus") << u"garudi.bmp"_s << 1;
}

// Every horn a child would count, and none more: Triceratops' nose horn was
// once too small to count, so a child saw two horns.
void TestSpeciesFigures::horns_a_child_counts()
{
    QFETCH(QString, picture);
    QFETCH(int, horns);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    QCOMPARE(int(counted_horns(sketch_head(*look)).size()), horns);
}

void TestSpeciesFigures::folded_wings_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("folded");
    QTest::newRow("Avimimus") << u"avim.bmp"_s << true;
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s << false;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << false;
}

// Avimimus rests its feathered arms folded along its flank like a bird; the
// ornithomimids and raptors reach forward with their clawed hands. Each arm
// is drawn on its own, from the chest at the origin.
void TestSpeciesFigures::folded_wings()
{
    QFETCH(QString, picture);
    QFETCH(bool, folded);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure arm = sketch_arm(*look, QPointF(0, 0));
    QVERIFY(!arm.empty());
    QRectF reach;
    for (const Part &part : arm)
        reach = reach.united(part.path.boundingRect());
    const qreal length = look->front_leg;
    // Folded, nothing of the arm reaches two fifths of its length ahead of the
    // chest, and the wing runs back at least the arm's length.
    const bool held_back = reach.right() < length * 0.4 && reach.left() < -length;
    QVERIFY2(
        held_back == folded,
        qPrintable(
            u"the arm reaches from %1 to %2 for an arm %3 long"_s.arg(reach.left()).arg(reach.right()).arg(length)));
}

void TestSpeciesFigures::snout_ends_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // Dromaeosaurus' deep, squared-off snout against the raptors' pointed ones.
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s << 0.55 << 1.0;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << 0.0 << 0.45;
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << 0.0 << 0.45;
    // Plateosaurus' deep snout against small Anchisaurus' tapering one.
    QTest::newRow("Plateosaurus") << u"plate.bmp"_s << 0.6 << 1.0;
    QTest::newRow("Anchisaurus") << u"anch.bmp"_s << 0.0 << 0.5;
}

// How deep the skull still is a tenth of its length behind the tip of the
// snout, against its deepest: a boxy snout keeps its depth to the front.
void TestSpeciesFigures::snout_ends()
{
    QFETCH(QString, picture);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QPainterPath skin = sketch_head(*look).skin;
    const double share = skull_slice(skin, 0.9).height() / skin.boundingRect().height();
    QVERIFY2(share >= lowest && share <= highest, qPrintable(u"%1 of its depth near the tip"_s.arg(share)));
}

void TestSpeciesFigures::square_faces_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("square");
    // Camarasaurus' skull once ended in a round nose and read as a ball.
    QTest::newRow("Camarasaurus") << u"camara.bmp"_s << true;
    QTest::newRow("Cetiosaurus") << u"cetio.bmp"_s << false;
    QTest::newRow("Diplodocus") << u"diplo.bmp"_s << false;
}

// A square face drops straight from the top of the snout to the chin: three
// hundredths of the skull's length behind its front, the skull is still
// more than half as deep as it is at its deepest; a rounded nose has
// narrowed there to well under half.
void TestSpeciesFigures::square_faces()
{
    QFETCH(QString, picture);
    QFETCH(bool, square);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QPainterPath skin = sketch_head(*look).skin;
    const double share = skull_slice(skin, 0.97).height() / skin.boundingRect().height();
    QVERIFY2((share > 0.5) == square, qPrintable(u"%1 of its depth at the front of the face"_s.arg(share)));
}

void TestSpeciesFigures::nostril_openings_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("big");
    // Camarasaurus' big nostril openings high on the snout, a dark hole in
    // front of the eye: drawn as a small slit, its box of a head was a hint
    // and no proof against Brachiosaurus' raised nose.
    QTest::newRow("Camarasaurus") << u"camara.bmp"_s << true;
    QTest::newRow("Brachiosaurus") << u"brach.bmp"_s << false;
    QTest::newRow("Cetiosaurus") << u"cetio.bmp"_s << false;
    QTest::newRow("Diplodocus") << u"diplo.bmp"_s << false;
}

// The widest dark, flat part drawn on the head ahead of the eye and in the
// upper half of the skull, against the skull's length: a big opening spans
// a fifth of it, an ordinary nostril is a dot.
void TestSpeciesFigures::nostril_openings()
{
    QFETCH(QString, picture);
    QFETCH(bool, big);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    const QRectF skull = head.skin.boundingRect();
    qreal eye_x = skull.left();
    for (const Part &part : head.over)
        if (part.finish == Finish::eye)
            eye_x = part.path.boundingRect().right();
    qreal widest = 0;
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        if (part.finish == Finish::flat && part.colour.lightness() < 60 && box.left() > eye_x
            && box.center().y() < skull.center().y())
            widest = std::max(widest, box.width());
    }
    const double share = widest / skull.width();
    QVERIFY2((share >= 0.2) == big, qPrintable(u"a nostril %1 of the skull's length"_s.arg(share)));
}

void TestSpeciesFigures::tails_against_necks_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    // Brachiosaurus' tail is a sauropod's, if shorter than its giraffe
    // neck: at two thirds of it, body and tail read as stubby and cut off.
    QTest::newRow("Brachiosaurus") << u"brach.bmp"_s << 0.75 << 0.95;
    // Cetiosaurus' tail as long as its neck: cut short, it read as a hippo.
    QTest::newRow("Cetiosaurus") << u"cetio.bmp"_s << 0.9 << 1.1;
    // Camarasaurus carries a short tail under a neck of its own length.
    QTest::newRow("Camarasaurus") << u"camara.bmp"_s << 0.6 << 0.85;
    // The diplodocids' whips are far longer than their necks.
    QTest::newRow("Diplodocus") << u"diplo.bmp"_s << 1.2 << 2.0;
    QTest::newRow("Apatosaurus") << u"apato.bmp"_s << 1.2 << 2.0;
}

// A long-necked giant's tail against its neck.
void TestSpeciesFigures::tails_against_necks()
{
    QFETCH(QString, picture);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const double tail = look->tail_len / look->neck_len;
    QVERIFY2(tail >= shortest && tail <= longest, qPrintable(u"a tail %1 of the neck's length"_s.arg(tail)));
}

void TestSpeciesFigures::longest_whip_data()
{
    QTest::addColumn<QString>("rival");
    for (const SpeciesLook &look : species_looks)
        if (look.picture != "diplo.bmp")
            QTest::newRow(std::string(look.picture).c_str()) << QString(latin1(look.picture));
}

// Diplodocus' tail ends in the longest thin lash of all: the stretch of the
// figure behind the hips where it is less than a seventh of the body's
// depth deep, against the figure's whole length. Run off the picture's edge
// and thick to two thirds of its length, the whip was nothing a book would
// point at.
void TestSpeciesFigures::longest_whip()
{
    QFETCH(QString, rival);
    auto lash = [](const SpeciesLook &look) {
        const Figure figure = figure_of(look);
        QRectF bounds;
        for (const Part &part : figure)
            bounds = bounds.united(part.path.boundingRect());
        constexpr int strips = 200;
        const qreal step = bounds.width() / strips;
        int thin = 0;
        for (int i = 0; i < strips; ++i) {
            const qreal x = bounds.left() + step * i;
            if (x > 0)
                break;
            QPainterPath strip;
            strip.addRect(x, bounds.top() - 1, step * 0.5, bounds.height() + 2);
            QRectF cut;
            for (const Part &part : figure)
                if (part.finish != Finish::stroke)
                    cut = cut.united(part.path.intersected(strip).boundingRect());
            thin += cut.height() < look.body_depth / 7;
        }
        return double(thin) / strips;
    };
    const SpeciesLook *whip = look_of(u"diplo.bmp"_s);
    const SpeciesLook *other = look_of(rival);
    QVERIFY2(whip != nullptr && other != nullptr, "a picture without a row");
    const double longest = lash(*whip);
    const double theirs = lash(*other);
    QVERIFY2(longest > theirs * 1.2, qPrintable(u"a lash %1 of the figure against %2"_s.arg(longest).arg(theirs)));
}

void TestSpeciesFigures::spoon_teeth_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("spoons");
    QTest::addColumn<bool>("pegs");
    // The broad teeth of the heavy, primitive long-necks show along the front
    // of the jaw; Brachiosaurus' mouth is drawn closed. The diplodocids
    // carry a few thin pegs at the very tip of the jaws instead, part of the
    // long, low skull the two share.
    QTest::newRow("Camarasaurus") << u"camara.bmp"_s << true << false;
    QTest::newRow("Cetiosaurus") << u"cetio.bmp"_s << true << false;
    QTest::newRow("Diplodocus") << u"diplo.bmp"_s << false << true;
    QTest::newRow("Apatosaurus") << u"apato.bmp"_s << false << true;
    QTest::newRow("Brachiosaurus") << u"brach.bmp"_s << false << false;
}

// The teeth are the white parts drawn on the head in the front half of the
// skull and below the eye, at least four of a kind: a spoon is more than
// half as wide as it is long, a peg under two fifths, and pegs stand only in
// the front fifth of the skull.
void TestSpeciesFigures::spoon_teeth()
{
    QFETCH(QString, picture);
    QFETCH(bool, spoons);
    QFETCH(bool, pegs);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    const QRectF skull = head.skin.boundingRect();
    qreal eye_y = skull.top();
    for (const Part &part : head.over)
        if (part.finish == Finish::eye)
            eye_y = part.path.boundingRect().bottom();
    int broad = 0;
    int narrow = 0;
    qreal hindmost_peg = skull.right();
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        if (part.colour != QColor(Qt::white) || box.center().x() <= skull.center().x() || box.top() <= eye_y)
            continue;
        if (box.width() > box.height() * 0.5) {
            ++broad;
        } else if (box.width() < box.height() * 0.4) {
            ++narrow;
            hindmost_peg = std::min(hindmost_peg, box.left());
        }
    }
    QVERIFY2((broad >= 4) == spoons, qPrintable(u"%1 broad teeth along the jaw"_s.arg(broad)));
    QVERIFY2((narrow >= 4) == pegs, qPrintable(u"%1 pegs in the jaw"_s.arg(narrow)));
    if (pegs)
        QVERIFY2(hindmost_peg > skull.right() - skull.width() / 5,
                 qPrintable(u"a peg %1 of the skull's length behind its tip"_s.arg((skull.right() - hindmost_peg)
                                                                                   / skull.width())));
}

void TestSpeciesFigures::blade_teeth_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("other");
    QTest::addColumn<double>("factor");
    // Whether the first also carries at least as many along the jaw.
    QTest::addColumn<bool>("as_many");
    // Megalosaurus is told from the other big meat-eaters by a long, low
    // skull full of big blade teeth: with theirs it read as any of them.
    QTest::newRow("Megalosaurus, Allosaurus") << u"mega.bmp"_s << u"allo.bmp"_s << 1.5 << true;
    QTest::newRow("Megalosaurus, Ceratosaurus") << u"mega.bmp"_s << u"cerato.bmp"_s << 1.5 << true;
    QTest::newRow("Megalosaurus, Tyrannosaurus") << u"mega.bmp"_s << u"tyranno.bmp"_s << 1.2 << true;
    // Dromaeosaurus' short, deep snout has room for fewer teeth, but far
    // bigger ones, a small tyrant's bite: with a raptor's small teeth in it
    // the deep head read as a plant-eater's.
    QTest::newRow("Dromaeosaurus, Velociraptor") << u"dromeo.bmp"_s << u"drypto.bmp"_s << 2.0 << false;
    QTest::newRow("Dromaeosaurus, Deinonychus") << u"dromeo.bmp"_s << u"deino.bmp"_s << 1.3 << false;
}

// The teeth are the white parts hanging from the upper jaw: the first
// species' are longer against the skull's depth by the factor, and, where
// asked, there are at least as many of them along the jaw.
void TestSpeciesFigures::blade_teeth()
{
    QFETCH(QString, picture);
    QFETCH(QString, other);
    QFETCH(double, factor);
    QFETCH(bool, as_many);
    struct Row
    {
        int count = 0;
        qreal longest = 0;
    };
    auto teeth_of = [](const QString &name) {
        Row row;
        const SpeciesLook *look = look_of(name);
        if (look == nullptr)
            return row;
        const HeadSketch head = sketch_head(*look);
        const QRectF skull = head.skin.boundingRect();
        for (const Part &part : head.over) {
            if (part.colour != QColor(Qt::white))
                continue;
            ++row.count;
            row.longest = std::max(row.longest, part.path.boundingRect().height() / skull.height());
        }
        return row;
    };
    const Row big = teeth_of(picture);
    const Row small = teeth_of(other);
    QVERIFY2(big.count > 0 && small.count > 0, "a picture without a row or without teeth");
    QVERIFY2(big.longest > small.longest * factor,
             qPrintable(u"teeth %1 of the skull's depth against %2"_s.arg(big.longest).arg(small.longest)));
    if (as_many)
        QVERIFY2(big.count >= small.count, qPrintable(u"%1 teeth against %2"_s.arg(big.count).arg(small.count)));
}

void TestSpeciesFigures::dished_snouts_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("dished");
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << true;
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << false;
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s << false;
    QTest::newRow("Saurornithoides") << u"sauron.bmp"_s << false;
}

// Velociraptor's snout sags behind the nose and turns up at its tip: the top
// of the skull halfway along the snout lies below the straight line from the
// brow to near the tip. Measured on the skin, top edge, at three places.
void TestSpeciesFigures::dished_snouts()
{
    QFETCH(QString, picture);
    QFETCH(bool, dished);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QPainterPath skin = sketch_head(*look).skin;
    const QRectF skull = skin.boundingRect();
    const qreal brow = skull_slice(skin, 0.4).top();
    const qreal middle = skull_slice(skin, 0.65).top();
    const qreal tip = skull_slice(skin, 0.88).top();
    // y grows downwards: a sag is a middle below the line by a share of the depth.
    const qreal sag = middle - (brow + tip) / 2;
    QVERIFY2((sag > skull.height() * 0.03) == dished,
             qPrintable(u"the top of the snout sags %1 for a skull %2 deep"_s.arg(sag).arg(skull.height())));
}

void TestSpeciesFigures::horn_places_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("tallest");
    QTest::addColumn<double>("least_length");
    // Ceratosaurus' thin blade lies low along the nose over the nostrils, not
    // on top of the skull above the eye, nor a tall cone at the tip like a
    // rhino's (it once stood 0.6 of the skull's depth clear, as long as tall).
    QTest::newRow("Ceratosaurus") << u"cerato.bmp"_s << 0.66 << 0.85 << 0.32 << 1.8;
    // Triceratops' short nose horn does stand at the front of the face.
    QTest::newRow("Triceratops") << u"tricer.bmp"_s << 0.7 << 1.0 << 1.0 << 0.0;
}

// Where along the skull, from its back (0) to the tip of the snout (1), the
// foremost horn that a child counts has its middle; how far it stands clear
// of the face, against the skull's depth; and how many times its length
// along the face that height is.
void TestSpeciesFigures::horn_places()
{
    QFETCH(QString, picture);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, tallest);
    QFETCH(double, least_length);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    const QRectF skull = head.skin.boundingRect();
    const std::vector<QRectF> horns = counted_horns(head);
    QVERIFY2(!horns.empty(), "no horn a child counts");
    const QRectF foremost = *std::max_element(
        horns.begin(), horns.end(), [](const QRectF &a, const QRectF &b) { return a.center().x() < b.center().x(); });
    const double place = (foremost.center().x() - skull.left()) / skull.width();
    QVERIFY2(place >= lowest && place <= highest, qPrintable(u"the horn stands at %1 of the skull"_s.arg(place)));
    const double height = clearance(head.skin, foremost);
    QVERIFY2(height <= tallest, qPrintable(u"the horn stands %1 of the skull's depth clear"_s.arg(height)));
    const double length = foremost.width() / (height * skull.height());
    QVERIFY2(length >= least_length, qPrintable(u"the horn is %1 times as long as it stands clear"_s.arg(length)));
}

// Triceratops' frill has a scalloped edge of small bumps; spikes along it,
// as it once had, belong to other horned dinosaurs. No bump stands out from
// the frill by more than a twentieth of the head's length.
void TestSpeciesFigures::frill_edge_has_bumps_not_spikes()
{
    const SpeciesLook *look = look_of(u"tricer.bmp"_s);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    const QColor rim = QColor::fromRgb(look->accent);
    QRectF frill;
    QRectF edge;
    int bumps = 0;
    for (const Part &part : head.behind) {
        if (part.colour == rim)
            frill = part.path.boundingRect();
        else if (part.colour == horn) {
            edge = edge.united(part.path.boundingRect());
            ++bumps;
        }
    }
    QVERIFY2(!frill.isEmpty() && bumps >= 5, "no frill with an edge");
    const qreal reach = head.skin.boundingRect().width() * 0.05;
    QVERIFY2(frill.top() - edge.top() <= reach && frill.left() - edge.left() <= reach,
             qPrintable(u"the edge stands %1 above and %2 behind the frill"_s.arg(frill.top() - edge.top())
                            .arg(frill.left() - edge.left())));
}

void TestSpeciesFigures::eyes_for_the_skull_data()
{
    QTest::addColumn<QString>("big_eyed");
    QTest::addColumn<QString>("other");
    QTest::addColumn<double>("factor");
    QTest::newRow("Troodon, Deinonychus") << u"troodon.bmp"_s << u"deino.bmp"_s << 1.4;
    QTest::newRow("Troodon, Dromaeosaurus") << u"troodon.bmp"_s << u"dromeo.bmp"_s << 1.4;
    // Deinonychus' deep head keeps a raptor's big eye; grown with the skull's
    // length only, it was a dot like the tyrant's in its big head.
    QTest::newRow("Deinonychus, Tyrannosaurus") << u"deino.bmp"_s << u"tyranno.bmp"_s << 1.2;
    // A hatchling's eye is big for its head.
    QTest::newRow("Mussaurus, Plateosaurus") << u"muss.bmp"_s << u"plate.bmp"_s << 1.3;
    QTest::newRow("Mussaurus, Anchisaurus") << u"muss.bmp"_s << u"anch.bmp"_s << 1.3;
    // Hypsilophodon's big eye against Fabrosaurus' ordinary one.
    QTest::newRow("Hypsilophodon, Fabrosaurus") << u"hypsil.bmp"_s << u"fabro.bmp"_s << 1.3;
}

// The eye's width against the skull's depth, drawn as the head is.
void TestSpeciesFigures::eyes_for_the_skull()
{
    QFETCH(QString, big_eyed);
    QFETCH(QString, other);
    QFETCH(double, factor);
    auto eye_share = [](const QString &picture) {
        const SpeciesLook *look = look_of(picture);
        if (look == nullptr)
            return 0.0;
        const HeadSketch head = sketch_head(*look);
        for (const Part &part : head.over)
            if (part.finish == Finish::eye)
                return part.path.boundingRect().width() / head.skin.boundingRect().height();
        return 0.0;
    };
    const double first = eye_share(big_eyed);
    const double second = eye_share(other);
    QVERIFY2(first > 0 && second > 0, "a picture without a row or an eye");
    QVERIFY2(first > second * factor, qPrintable(u"eye %1 of the skull against %2"_s.arg(first).arg(second)));
}

void TestSpeciesFigures::beaks_for_the_skull_data()
{
    QTest::addColumn<QString>("big_beaked");
    QTest::addColumn<QString>("other");
    QTest::addColumn<double>("factor");
    // Fabrosaurus' pointed beak is what tells a small plant-eater from a
    // small hunter; Camptosaurus' long, low head ends in a broad one, though
    // no bigger than a beak of the family's size on so long a snout (at
    // 1.8 it read as an oversized beak). Both against Iguanodon's ordinary
    // beak.
    QTest::newRow("Fabrosaurus, Iguanodon") << u"fabro.bmp"_s << u"iguano.bmp"_s << 1.4;
    QTest::newRow("Camptosaurus, Iguanodon") << u"campto.bmp"_s << u"iguano.bmp"_s << 1.4;
    // Hadrosaurus' broad bill, grown longer and deeper in a strong horn
    // colour, against the ordinary duckbill's.
    QTest::newRow("Hadrosaurus, Parasaurolophus") << u"hadro.bmp"_s << u"para.bmp"_s << 1.1;
}

// The horny beak's length, the widest part in a beak's colour on the head,
// against the skull's depth.
void TestSpeciesFigures::beaks_for_the_skull()
{
    QFETCH(QString, big_beaked);
    QFETCH(QString, other);
    QFETCH(double, factor);
    auto beak_share = [](const QString &picture) {
        const SpeciesLook *look = look_of(picture);
        if (look == nullptr)
            return 0.0;
        const HeadSketch head = sketch_head(*look);
        const QColor horn(236, 200, 96);
        const QColor strong_horn(238, 172, 40);
        qreal beak = 0;
        for (const Part &part : head.over)
            if (part.colour == horn || part.colour == strong_horn)
                beak = std::max(beak, part.path.boundingRect().width());
        return beak / head.skin.boundingRect().height();
    };
    const double first = beak_share(big_beaked);
    const double second = beak_share(other);
    QVERIFY2(first > 0 && second > 0, "a picture without a row or a beak");
    QVERIFY2(first > second * factor, qPrintable(u"beak %1 of the skull against %2"_s.arg(first).arg(second)));
}

void TestSpeciesFigures::sturdy_pillar_legs_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(species_looks.size()); ++row) {
        const SpeciesLook &look = species_looks[std::size_t(row)];
        if (look.plan == Plan::quadruped)
            QTest::newRow(std::string(look.picture).c_str()) << row;
    }
}

// A four-legged giant stands on columns: Diplodocus' legs once read as
// sticks, a fifth of its body's depth across. Each leg is measured on its
// own, at the shin, both the front and the hind one. The column stands on
// a broad foot: over the lowest sixth of the leg it spreads wider than the
// knee, halfway up, by more than a seventh; a foot no wider than the column
// read as a stump.
void TestSpeciesFigures::sturdy_pillar_legs()
{
    QFETCH(int, row);
    const SpeciesLook &look = species_looks[std::size_t(row)];
    for (const qreal length : {qreal(look.hind_leg), qreal(look.front_leg)}) {
        Figure leg;
        add_pillar_leg(leg, look, QPointF(0, -length), length, Qt::gray, 0);
        QVERIFY(!leg.empty());
        QPainterPath strip;
        strip.addRect(-length, -length * 0.3, length * 3, length * 0.005);
        const qreal shin = leg.front().path.intersected(strip).boundingRect().width();
        QVERIFY2(shin >= look.body_depth * 0.24,
                 qPrintable(u"a leg %1 long is %2 across at the shin for a body %3 deep"_s.arg(length).arg(shin).arg(
                     look.body_depth)));
        QPainterPath knee_strip;
        knee_strip.addRect(-length, -length * 0.5, length * 3, length * 0.005);
        const qreal knee = leg.front().path.intersected(knee_strip).boundingRect().width();
        QPainterPath sole;
        sole.addRect(-length, -length / 6, length * 3, length / 6);
        const qreal foot = leg.front().path.intersected(sole).boundingRect().width();
        QVERIFY2(foot >= knee * 1.15, qPrintable(u"a foot %1 across under a knee %2 across"_s.arg(foot).arg(knee)));
    }
}

void TestSpeciesFigures::hands_on_the_ground_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("on_ground");
    // Camptosaurus goes on all fours among the ornithopods that stand up.
    QTest::newRow("Camptosaurus") << u"campto.bmp"_s << true;
    QTest::newRow("Iguanodon") << u"iguano.bmp"_s << false;
    QTest::newRow("Hypsilophodon") << u"hypsil.bmp"_s << false;
    QTest::newRow("Hadrosaurus") << u"hadro.bmp"_s << false;
    // Small, slender Anchisaurus goes on all fours; the big Plateosaurus
    // beside it stood up on its hind legs, and both read as one animal.
    QTest::newRow("Anchisaurus") << u"anch.bmp"_s << true;
    QTest::newRow("Plateosaurus") << u"plate.bmp"_s << false;
}

// Whether a two-legged plant-eater rests its hands on the ground: some part
// well ahead of the hind feet comes down to within a tenth of the leg's
// length of the ground.
void TestSpeciesFigures::hands_on_the_ground()
{
    QFETCH(QString, picture);
    QFETCH(bool, on_ground);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure figure = figure_of(*look);
    const qreal ahead = look->hind_leg * 0.6;
    qreal lowest = -1e9;
    for (const Part &part : figure) {
        const QRectF box = part.path.boundingRect();
        if (box.left() > ahead)
            lowest = std::max(lowest, box.bottom());
    }
    QVERIFY2((lowest > -look->hind_leg * 0.1) == on_ground,
             qPrintable(u"the lowest part ahead of the feet is %1 above the ground"_s.arg(-lowest)));
}

void TestSpeciesFigures::hooves_stand_level_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("standing");
    // Camptosaurus stands on three hoofed fingers spread on the ground; held
    // bunched together under the wrist they read as a mammal's closed fist.
    QTest::newRow("Camptosaurus") << u"campto.bmp"_s << true;
    QTest::newRow("Iguanodon") << u"iguano.bmp"_s << false;
    QTest::newRow("Hadrosaurus") << u"hadro.bmp"_s << false;
}

// The near hand drawn on its own from a chest at the hip's height: a hand
// standing on the ground sets every hoof down on the ground line (within a
// twentieth of the arm's length) and spreads them along it over a fifth of
// the arm's length at least.
void TestSpeciesFigures::hooves_stand_level()
{
    QFETCH(QString, picture);
    QFETCH(bool, standing);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure arm = sketch_arm(*look, QPointF(0, -look->hind_leg));
    const QColor hoof = QColor(250, 244, 226).darker(112);
    const qreal length = look->front_leg;
    int hooves = 0;
    bool level = true;
    QRectF spread;
    for (const Part &part : arm) {
        if (part.colour != hoof)
            continue;
        ++hooves;
        const QRectF box = part.path.boundingRect();
        level = level && std::abs(box.bottom()) <= length * 0.05;
        spread = spread.united(box);
    }
    QCOMPARE(hooves, 3);
    QVERIFY2((level && spread.width() >= length * 0.2) == standing,
             qPrintable(u"hooves %1 level, spread over %2 of an arm %3 long"_s.arg(level ? u""_s : u"not"_s)
                            .arg(spread.width())
                            .arg(length)));
}

void TestSpeciesFigures::arms_stand_as_front_legs_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<qreal>("swing");
    QTest::addColumn<bool>("column");
    // Camptosaurus walks on straight front legs under its shoulders; with
    // the elbow out in front and the forearm laid forward along the ground
    // it crawled as if kneeling, and its hand hid under its chin.
    QTest::newRow("Camptosaurus") << u"campto.bmp"_s << 0.0 << true;
    // Anchisaurus stands on its far hand and lifts the near one in its
    // stride, so its thumb claw shows up on the hand.
    QTest::newRow("Anchisaurus, far arm") << u"anch.bmp"_s << 0.15 << true;
    QTest::newRow("Anchisaurus, lifted near arm") << u"anch.bmp"_s << 0.0 << false;
    QTest::newRow("Iguanodon") << u"iguano.bmp"_s << 0.0 << false;
    QTest::newRow("Hadrosaurus") << u"hadro.bmp"_s << 0.0 << false;
}

// The arm alone, drawn from a chest at the hip's height, without its hand
// (the first part drawn): an arm walked on stands as a column at least half
// again as tall as it is wide; one held free bends forward at the elbow.
void TestSpeciesFigures::arms_stand_as_front_legs()
{
    QFETCH(QString, picture);
    QFETCH(qreal, swing);
    QFETCH(bool, column);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    Figure arm;
    add_arm(arm, *look, QPointF(0, -look->hind_leg), arm_grey, swing);
    QVERIFY(!arm.empty());
    const QRectF box = arm.front().path.boundingRect();
    QVERIFY2((box.height() >= box.width() * 1.5) == column,
             qPrintable(u"the arm is %1 tall and %2 wide"_s.arg(box.height()).arg(box.width())));
}

void TestSpeciesFigures::near_hand_leads_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(species_looks.size()); ++row) {
        const SpeciesLook &look = species_looks[std::size_t(row)];
        if (look.features & hoof_hands && (look.detail.walks_on_hands || look.tilt < 0))
            QTest::newRow(std::string(look.picture).c_str()) << row;
    }
}

// A plant-eater standing on hoofed hands shows the near hand whole, a step
// ahead of the far one: Camptosaurus' far hand once stood in front and hid
// the near one's fingers and thumb spur. The hooves in the built figure, the
// far hand's drawn first: the nearest hoof of the near hand stands ahead
// of every hoof of the far one by a tenth of the arm's length.
void TestSpeciesFigures::near_hand_leads()
{
    QFETCH(int, row);
    const SpeciesLook &look = species_looks[std::size_t(row)];
    const QColor hoof = QColor(250, 244, 226).darker(112);
    std::vector<QRectF> hooves;
    for (const Part &part : figure_of(look))
        if (part.colour == hoof)
            hooves.push_back(part.path.boundingRect());
    QCOMPARE(hooves.size(), std::size_t(6));
    qreal far_front = -1e9;
    qreal near_front = -1e9;
    for (std::size_t i = 0; i < hooves.size(); ++i)
        (i < 3 ? far_front : near_front) = std::max(i < 3 ? far_front : near_front, hooves[i].right());
    QVERIFY2(near_front >= far_front + look.front_leg * 0.1,
             qPrintable(u"the near hand reaches %1, the far one %2"_s.arg(near_front).arg(far_front)));
}

void TestSpeciesFigures::hands_hang_palm_inward_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("Plateosaurus") << u"plate.bmp"_s;
    QTest::newRow("Segnosaurus") << u"segno.bmp"_s;
    QTest::newRow("Pachycephalosaurus") << u"pach.bmp"_s;
}

// A plant-eater's palms face each other, so from the side its fingers hang
// down from the wrist, as do Segnosaurus' scythes; held out flat ahead of the
// wrist they read as a palm turned down, which no dinosaur could do. (The
// hunters' grasping hands point forward instead, with the thumb on top.) The hand is what of the arm lies wholly
// ahead of two fifths of its length: it must drop further than it reaches.
void TestSpeciesFigures::hands_hang_palm_inward()
{
    QFETCH(QString, picture);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure arm = sketch_arm(*look, QPointF(0, 0));
    const qreal from = look->front_leg * 0.4;
    QRectF hand;
    for (const Part &part : arm) {
        const QRectF box = part.path.boundingRect();
        if (box.left() > from)
            hand = hand.united(box);
    }
    QVERIFY2(!hand.isEmpty(), "no hand ahead of the arm");
    QVERIFY2(hand.height() > hand.width() * 1.1,
             qPrintable(u"the hand reaches %1 ahead and drops %2"_s.arg(hand.width()).arg(hand.height())));
}

// Garudimimus is told from Ornithomimus by a shorter, deeper, blunter beak:
// the beak's length against its depth, each drawn as the head is.
void TestSpeciesFigures::blunt_ostrich_beak()
{
    auto beak_shape = [](const QString &picture) {
        const SpeciesLook *look = look_of(picture);
        if (look == nullptr)
            return 0.0;
        const HeadSketch head = sketch_head(*look);
        const QColor beak(96, 90, 92);
        for (const Part &part : head.over)
            if (part.colour == beak && part.finish == Finish::shaded)
                return part.path.boundingRect().width() / part.path.boundingRect().height();
        return 0.0;
    };
    const double blunt = beak_shape(u"garudi.bmp"_s);
    const double long_beak = beak_shape(u"ornith.bmp"_s);
    QVERIFY2(blunt > 0 && long_beak > 0, "a picture without a row or a beak");
    QVERIFY2(blunt * 2.2 < long_beak,
             qPrintable(u"beak %1 times as long as deep against %2"_s.arg(blunt).arg(long_beak)));
}

void TestSpeciesFigures::feathered_arms_fold_back_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s;
    QTest::newRow("Deinonychus") << u"deino.bmp"_s;
    QTest::newRow("Saurornithoides") << u"sauron.bmp"_s;
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s;
    QTest::newRow("Garudimimus") << u"garudi.bmp"_s;
}

// A feathered arm carries its vanes like a folded wing, lying back along the
// forearm: a fan of them hanging under the hand read as a barrel or a basket
// carried in the arms. Drawn on its own from a chest held well clear of the
// ground, so that nothing is kept off it, the vanes are what
// comes before the arm itself, the hand what comes after: no vane reaches
// more than a twentieth of the arm's length below the lowest finger, and
// together they run back along the arm more than they hang down.
void TestSpeciesFigures::feathered_arms_fold_back()
{
    QFETCH(QString, picture);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure arm = sketch_arm(*look, QPointF(0, -look->hind_leg * 2));
    const auto limb = find_limb(arm);
    QVERIFY2(limb != arm.begin() && limb != arm.end(), "no vanes before the arm");
    QRectF vanes;
    for (auto part = arm.begin(); part != limb; ++part)
        vanes = vanes.united(part->path.boundingRect());
    QRectF hand;
    for (auto part = limb + 1; part != arm.end(); ++part)
        hand = hand.united(part->path.boundingRect());
    const qreal length = look->front_leg;
    QVERIFY2(
        vanes.bottom() <= hand.bottom() + length * 0.05,
        qPrintable(u"a vane reaches %1 below the lowest finger for an arm %2 long"_s.arg(vanes.bottom() - hand.bottom())
                       .arg(length)));
    QVERIFY2(vanes.width() >= vanes.height() * 2.2,
             qPrintable(u"the vanes run %1 back and hang %2 down"_s.arg(vanes.width()).arg(vanes.height())));
    // The vanes stand out against the arm: barely lighter or darker than the
    // skin, they were lost against it at a thumbnail's size.
    for (auto part = arm.begin(); part != limb; ++part) {
        if (part->finish != Finish::shaded)
            continue;
        const int difference = std::abs(part->colour.lightness() - arm_grey.lightness());
        QVERIFY2(difference >= 20, qPrintable(u"a vane only %1 off the skin's lightness"_s.arg(difference)));
    }
}

void TestSpeciesFigures::raptor_wings_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("least_reach");
    QTest::addColumn<double>("most_reach");
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << 1.0 << 2.0;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << 1.0 << 2.0;
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s << 1.0 << 2.0;
    // A troodontid's or an ostrich dinosaur's arm keeps its few short vanes.
    QTest::newRow("Saurornithoides") << u"sauron.bmp"_s << 0.0 << 0.9;
    QTest::newRow("Troodon") << u"troodon.bmp"_s << 0.0 << 0.9;
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s << 0.0 << 0.9;
}

// A raptor's feathered arm is a small folded wing: its vanes run back from
// the hand further than the arm is long, so that at a thumbnail's size the
// arm reads as feathered; short vanes under a bare hand read as a paw.
void TestSpeciesFigures::raptor_wings()
{
    QFETCH(QString, picture);
    QFETCH(double, least_reach);
    QFETCH(double, most_reach);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure arm = sketch_arm(*look, QPointF(0, -look->hind_leg * 2));
    const auto limb = find_limb(arm);
    QVERIFY2(limb != arm.begin() && limb != arm.end(), "no vanes before the arm");
    QRectF vanes;
    for (auto part = arm.begin(); part != limb; ++part)
        vanes = vanes.united(part->path.boundingRect());
    const double reach = vanes.width() / look->front_leg;
    QVERIFY2(reach >= least_reach && reach <= most_reach,
             qPrintable(u"the vanes run back %1 arm lengths"_s.arg(reach)));
}

void TestSpeciesFigures::wing_vanes_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("least_vanes");
    QTest::addColumn<int>("most_vanes");
    QTest::addColumn<double>("least_longest");
    QTest::addColumn<int>("least_paler");
    // A raptor's folded wing: a few long vanes, far paler than the skin, so
    // that each one reads apart instead of a dark lump under the arm.
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << 3 << 5 << 1.0 << 45;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << 3 << 5 << 1.0 << 45;
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s << 3 << 5 << 1.0 << 45;
    // A troodontid's or an ostrich dinosaur's arm: a close row of short
    // vanes, a little lighter than the skin.
    QTest::newRow("Saurornithoides") << u"sauron.bmp"_s << 6 << 12 << 0.0 << 20;
    QTest::newRow("Troodon") << u"troodon.bmp"_s << 6 << 12 << 0.0 << 20;
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s << 6 << 12 << 0.0 << 20;
}

// Drawn on its own, the arm's vanes are the shaded parts before the limb;
// each one's length is the diagonal of its box, against the arm's length.
void TestSpeciesFigures::wing_vanes()
{
    QFETCH(QString, picture);
    QFETCH(int, least_vanes);
    QFETCH(int, most_vanes);
    QFETCH(double, least_longest);
    QFETCH(int, least_paler);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure arm = sketch_arm(*look, QPointF(0, -look->hind_leg * 2));
    const auto limb = find_limb(arm);
    int vanes = 0;
    qreal longest = 0;
    for (auto part = arm.begin(); part != limb; ++part) {
        if (part->finish != Finish::shaded)
            continue;
        ++vanes;
        const QRectF box = part->path.boundingRect();
        longest = std::max(longest, std::hypot(box.width(), box.height()));
        const int paler = part->colour.lightness() - arm_grey.lightness();
        QVERIFY2(paler >= least_paler, qPrintable(u"a vane only %1 paler than the skin"_s.arg(paler)));
    }
    QVERIFY2(vanes >= least_vanes && vanes <= most_vanes, qPrintable(u"%1 vanes on the arm"_s.arg(vanes)));
    const double length = longest / look->front_leg;
    QVERIFY2(length >= least_longest, qPrintable(u"the longest vane is %1 arm lengths"_s.arg(length)));
}

void TestSpeciesFigures::tail_end_fans_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("least_length");
    QTest::addColumn<double>("most_length");
    // A raptor's stiff tail ends in a broad fan of feathers.
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << 0.5 << 1.0;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << 0.5 << 1.0;
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s << 0.5 << 1.0;
    // A troodontid's tail keeps its narrow fringe of short feathers.
    QTest::newRow("Saurornithoides") << u"sauron.bmp"_s << 0.0 << 0.45;
    QTest::newRow("Troodon") << u"troodon.bmp"_s << 0.0 << 0.45;
}

// The longest feather tip, drawn in the accent colour (a raptor's pale tip),
// over the end half of the tail, against the body's depth.
void TestSpeciesFigures::tail_end_fans()
{
    QFETCH(QString, picture);
    QFETCH(double, least_length);
    QFETCH(double, most_length);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QColor tip = look->features & arm_fans ? feather_tip(*look) : QColor::fromRgb(look->accent);
    qreal longest = 0;
    for (const Part &part : figure_of(*look)) {
        const QRectF box = part.path.boundingRect();
        if (part.colour == tip && part.finish == Finish::flat && box.center().x() < -look->tail_len * 0.5)
            longest = std::max(longest, std::hypot(box.width(), box.height()));
    }
    const double length = longest / look->body_depth;
    QVERIFY2(length >= least_length && length <= most_length,
             qPrintable(u"the tail's longest feather tip is %1 body depths long"_s.arg(length)));
}

void TestSpeciesFigures::tail_fan_tips_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("most_tips");
    QTest::addColumn<int>("least_lightness");
    // A raptor's tail fan: a few vanes set apart, each with a pale tip that
    // shows on a dark accent too; a close brush of them read as a blob.
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << 12 << 180;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << 12 << 180;
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s << 12 << 180;
}

// The feather tips over the end half of the tail, counted on both sides.
void TestSpeciesFigures::tail_fan_tips()
{
    QFETCH(QString, picture);
    QFETCH(int, most_tips);
    QFETCH(int, least_lightness);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QColor tip = feather_tip(*look);
    QVERIFY2(tip.lightness() >= least_lightness, qPrintable(u"the tips' lightness is %1"_s.arg(tip.lightness())));
    int tips = 0;
    for (const Part &part : figure_of(*look))
        if (part.colour == tip && part.finish == Finish::flat
            && part.path.boundingRect().center().x() < -look->tail_len * 0.5)
            ++tips;
    QVERIFY2(tips >= 4 && tips <= most_tips, qPrintable(u"%1 feather tips on the tail's end"_s.arg(tips)));
}

void TestSpeciesFigures::grasping_hands_face_inward_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("Deinonychus") << u"deino.bmp"_s;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s;
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s;
    QTest::newRow("Saurornithoides") << u"sauron.bmp"_s;
    QTest::newRow("Troodon") << u"troodon.bmp"_s;
    QTest::newRow("Segisaurus") << u"segi.bmp"_s;
    QTest::newRow("Coelophysis") << u"coelphy.bmp"_s;
    QTest::newRow("Compsognathus, two fingers") << u"comp.bmp"_s;
    QTest::newRow("Oviraptor") << u"ovirap.bmp"_s;
    QTest::newRow("Megalosaurus") << u"mega.bmp"_s;
    QTest::newRow("Allosaurus") << u"allo.bmp"_s;
    QTest::newRow("Coelurus") << u"coel1.bmp"_s;
    QTest::newRow("Segnosaurus") << u"segno.bmp"_s;
}

// A meat-eater's palms face each other, so from the side we see the back of
// its hand: it carries on the forearm's line, and its fingers point forward
// one above the other, the short thumb on top. A hand bent down at the wrist
// reads as a paw held palm-down. The fingers are the parts drawn after the
// back of the hand that are not bone-coloured claws; a finger's tip is its point farthest
// from the wrist. The longest finger points within 25 degrees of the
// forearm, and the shortest, the thumb, ends above all the others.
void TestSpeciesFigures::grasping_hands_face_inward()
{
    QFETCH(QString, picture);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QPointF chest(0, -look->hind_leg * 2);
    const Figure arm = sketch_arm(*look, chest);
    const ArmJoints joints = arm_joints(*look, chest, 0);
    const auto limb = find_limb(arm);
    QVERIFY2(limb != arm.end(), "no arm");
    const QPointF wrist = joints.wrist;
    const QPointF forearm =
        (wrist - joints.elbow) / std::hypot(wrist.x() - joints.elbow.x(), wrist.y() - joints.elbow.y());
    const QPointF up(forearm.y(), -forearm.x());
    struct Tip
    {
        QPointF at;
        qreal reach;
    };
    std::vector<Tip> tips;
    int claws = 0;
    // The back of the hand comes first after the arm, then the fingers.
    for (auto part = limb + 2; part < arm.end(); ++part) {
        if (part->colour == bone) {
            ++claws;
            continue;
        }
        Tip tip{wrist, 0};
        for (int i = 0; i < part->path.elementCount(); ++i) {
            const QPointF point = part->path.elementAt(i);
            const qreal reach = std::hypot(point.x() - wrist.x(), point.y() - wrist.y());
            if (reach > tip.reach)
                tip = {point, reach};
        }
        tips.push_back(tip);
    }
    QVERIFY2(claws >= 2, "fewer than two clawed fingers");
    QVERIFY2(tips.size() >= 2, "fewer than two fingers");
    std::sort(tips.begin(), tips.end(), [](const Tip &a, const Tip &b) { return a.reach < b.reach; });
    const Tip &longest = tips.back();
    const QPointF way = (longest.at - wrist) / longest.reach;
    const qreal bend =
        qRadiansToDegrees(std::acos(std::clamp(way.x() * forearm.x() + way.y() * forearm.y(), -1.0, 1.0)));
    QVERIFY2(bend <= 25, qPrintable(u"the longest finger turns %1 degrees off the forearm"_s.arg(bend)));
    auto height = [&](const Tip &tip) { return QPointF::dotProduct(tip.at - wrist, up); };
    const Tip &thumb = tips.front();
    for (std::size_t i = 1; i < tips.size(); ++i)
        QVERIFY2(height(thumb) > height(tips[i]),
                 qPrintable(u"the thumb ends %1 above the hand's line, another finger %2"_s.arg(height(thumb))
                                .arg(height(tips[i]))));
}

void TestSpeciesFigures::even_fingers_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("least_even");
    QTest::addColumn<double>("most_even");
    // Ornithomimus' hand is a rake of three long fingers of nearly one
    // length; with a short thumb like the others' it was one more clawed
    // hand. Its stouter cousin and the oviraptorosaurs keep a short thumb.
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s << 0.72 << 1.0;
    QTest::newRow("Garudimimus") << u"garudi.bmp"_s << 0.0 << 0.62;
    QTest::newRow("Caenagnathus") << u"caenag.bmp"_s << 0.0 << 0.62;
    QTest::newRow("Oviraptor") << u"ovirap.bmp"_s << 0.0 << 0.62;
}

// The near hand drawn on its own: its fingers are the parts after the arm
// and the back of the hand that are not claws, three of them, and each
// one's reach is its farthest point from the wrist. The shortest reaches
// between least_even and most_even of the longest.
void TestSpeciesFigures::even_fingers()
{
    QFETCH(QString, picture);
    QFETCH(double, least_even);
    QFETCH(double, most_even);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QPointF chest(0, -look->hind_leg * 2);
    const Figure arm = sketch_arm(*look, chest);
    const QPointF wrist = arm_joints(*look, chest, 0).wrist;
    const auto limb = find_limb(arm);
    QVERIFY2(limb != arm.end() && arm.end() - limb > 2, "no hand");
    std::vector<qreal> reaches;
    for (auto part = limb + 2; part < arm.end(); ++part) {
        if (part->colour == bone)
            continue;
        qreal reach = 0;
        for (int i = 0; i < part->path.elementCount(); ++i) {
            const QPointF point = part->path.elementAt(i);
            reach = std::max(reach, std::hypot(point.x() - wrist.x(), point.y() - wrist.y()));
        }
        reaches.push_back(reach);
    }
    QCOMPARE(int(reaches.size()), 3);
    const auto [shortest, longest] = std::minmax_element(reaches.begin(), reaches.end());
    const double even = *shortest / *longest;
    QVERIFY2(even >= least_even && even <= most_even,
             qPrintable(u"the shortest finger reaches %1 of the longest"_s.arg(even)));
}

void TestSpeciesFigures::scythe_claws_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    // Segnosaurus' hand claws are its mark: long scythes hanging from the
    // hand. Tucked under the fingers like a hunter's, they were lost.
    QTest::newRow("Segnosaurus") << u"segno.bmp"_s << 0.6 << 1.0;
    QTest::newRow("Megalosaurus") << u"mega.bmp"_s << 0.0 << 0.45;
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << 0.0 << 0.45;
    // Caenagnathus' hands are clawed, but not with a therizinosaur's scythes.
    QTest::newRow("Caenagnathus") << u"caenag.bmp"_s << 0.2 << 0.45;
    // An ostrich dinosaur's claws are modest for its long arm: big hunting
    // claws on a short one overstated Garudimimus.
    QTest::newRow("Garudimimus") << u"garudi.bmp"_s << 0.05 << 0.15;
}

// The longest hand claw, tip to root, against the arm's length.
void TestSpeciesFigures::scythe_claws()
{
    QFETCH(QString, picture);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    Figure arm;
    const QColor skin = Qt::gray;
    add_arm(arm, *look, QPointF(0, -look->hind_leg * 2), skin, 0);
    qreal claw = 0;
    for (const Part &part : arm)
        if (part.colour == bone) {
            const QRectF box = part.path.boundingRect();
            claw = std::max(claw, std::hypot(box.width(), box.height()));
        }
    const double share = claw / look->front_leg;
    QVERIFY2(share >= shortest && share <= longest, qPrintable(u"the longest hand claw is %1 of the arm"_s.arg(share)));
}

void TestSpeciesFigures::hooked_thumb_claws_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("hooked");
    // Megalosaurus' thumb carries a big hooked claw, what a book points at
    // on its hand; with three claws alike it had no feature of its own.
    QTest::newRow("Megalosaurus") << u"mega.bmp"_s << true;
    QTest::newRow("Allosaurus") << u"allo.bmp"_s << false;
    QTest::newRow("Coelurus") << u"coel1.bmp"_s << false;
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << false;
}

// The claws of a grasping hand, drawn with the arm on its own: the biggest,
// tip to root, is the thumb's on top of the hand, and a hooked thumb claw
// is at least one and a half times as long as any other.
void TestSpeciesFigures::hooked_thumb_claws()
{
    QFETCH(QString, picture);
    QFETCH(bool, hooked);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure arm = sketch_arm(*look, QPointF(0, -look->hind_leg * 2));
    std::vector<QRectF> claws;
    for (const Part &part : arm)
        if (part.colour == bone && part.finish == Finish::flat)
            claws.push_back(part.path.boundingRect());
    QVERIFY2(claws.size() >= 3, qPrintable(u"%1 hand claws"_s.arg(claws.size())));
    auto size = [](const QRectF &box) { return std::hypot(box.width(), box.height()); };
    std::sort(claws.begin(), claws.end(), [&](const QRectF &a, const QRectF &b) { return size(a) > size(b); });
    const double ratio = size(claws[0]) / size(claws[1]);
    QVERIFY2((ratio >= 1.5) == hooked, qPrintable(u"the biggest claw is %1 times the next"_s.arg(ratio)));
    if (hooked)
        for (std::size_t i = 1; i < claws.size(); ++i)
            QVERIFY2(claws[0].top() < claws[i].top(), "the big claw is not the thumb's on top of the hand");
}

void TestSpeciesFigures::grabbing_arms_reach_forward_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("reaching");
    // The raptors hold their long arms out, the clawed hands ready to grab;
    // Deinonychus' once hung to the ground and read as walking on its knuckles.
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << true;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << true;
    // Compsognathus holds its short arm out ahead of the chest, so its two
    // clawed fingers show against the ground; hanging, they were lost in the
    // belly's outline.
    QTest::newRow("Compsognathus") << u"comp.bmp"_s << true;
    QTest::newRow("Coelurus") << u"coel1.bmp"_s << false;
    QTest::newRow("Troodon") << u"troodon.bmp"_s << false;
    // Megalosaurus holds its long, strong arms out ahead, the hooked thumbs
    // showing; folded up against the chest they read as a tyrannosaur's.
    QTest::newRow("Megalosaurus") << u"mega.bmp"_s << true;
}

// The arm itself, shoulder to wrist, drawn on its own: an arm held out
// reaches forward clearly further than it drops (by more than a seventh);
// a hanging arm drops about as far as it reaches, or further.
void TestSpeciesFigures::grabbing_arms_reach_forward()
{
    QFETCH(QString, picture);
    QFETCH(bool, reaching);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure arm = sketch_arm(*look, QPointF(0, -look->hind_leg * 2));
    const auto limb = find_limb(arm);
    QVERIFY2(limb != arm.end(), "no arm");
    const QRectF box = limb->path.boundingRect();
    QVERIFY2((box.width() > box.height() * 1.15) == reaching,
             qPrintable(u"the arm reaches %1 and drops %2"_s.arg(box.width()).arg(box.height())));
}

void TestSpeciesFigures::downy_coats_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("downy");
    // Coelurus, a coelurosaur, wears a long downy coat. Segisaurus goes bare:
    // on a small animal the scallops of a short coat read as a row of scutes
    // down the back, a crocodile-line reptile's.
    QTest::newRow("Coelurus") << u"coel1.bmp"_s << true;
    QTest::newRow("Segisaurus") << u"segi.bmp"_s << false;
    QTest::newRow("Coelophysis") << u"coelphy.bmp"_s << false;
    QTest::newRow("Compsognathus") << u"comp.bmp"_s << false;
    // The raptors wear down over the body, not only quills on arms and tail.
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << true;
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s << true;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << true;
    // So do the troodontids: with quills on the arms and tail alone, Troodon
    // read as a bare little hunter such as Compsognathus.
    QTest::newRow("Troodon") << u"troodon.bmp"_s << true;
    QTest::newRow("Saurornithoides") << u"sauron.bmp"_s << true;
}

// A coat scallops the body's outline: the body (the figure's biggest part)
// runs more than a fiftieth longer around than the same animal's bare one.
void TestSpeciesFigures::downy_coats()
{
    QFETCH(QString, picture);
    QFETCH(bool, downy);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    auto body_outline = [](const SpeciesLook &drawn) {
        const Figure figure = figure_of(drawn);
        qreal biggest = 0;
        qreal around = 0;
        for (const Part &part : figure) {
            const QRectF box = part.path.boundingRect();
            if (box.width() * box.height() > biggest) {
                biggest = box.width() * box.height();
                around = part.path.length();
            }
        }
        return around;
    };
    SpeciesLook bare = *look;
    bare.features &= ~(fuzz | feathers);
    const qreal coat = body_outline(*look) / body_outline(bare);
    QVERIFY2((coat > 1.02) == downy, qPrintable(u"the outline runs %1 times the bare one's"_s.arg(coat)));
    // Down is more than quills: a raptor's coat scallops its outline a
    // hundredth more than its quill feathers alone do.
    SpeciesLook quilled = *look;
    quilled.features &= ~fuzz;
    const qreal down = body_outline(*look) / body_outline(quilled);
    QVERIFY2((down > 1.01) == downy, qPrintable(u"the outline runs %1 times the quilled one's"_s.arg(down)));
}

void TestSpeciesFigures::feather_coats_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("coated");
    // Coelurus wears a coat of long feathers over its back and belly: with
    // down alone, a scalloped outline, it read as any slim theropod.
    QTest::newRow("Coelurus") << u"coel1.bmp"_s << true;
    QTest::newRow("Coelophysis") << u"coelphy.bmp"_s << false;
    QTest::newRow("Segisaurus") << u"segi.bmp"_s << false;
    QTest::newRow("Compsognathus") << u"comp.bmp"_s << false;
    // A raptor's pale vanes fan from its arms and tail's end, not its back.
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << false;
}

// The coat's feathers are pale vanes (the skin washed towards white) that
// stick out of the body's outline, the figure's biggest part, by a quarter
// of the body's depth at least, past the scallops of any down; a coat shows
// a dozen of them, above the hips.
void TestSpeciesFigures::feather_coats()
{
    QFETCH(QString, picture);
    QFETCH(bool, coated);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure figure = figure_of(*look);
    const Part *body = nullptr;
    qreal biggest = 0;
    for (const Part &part : figure) {
        const QRectF box = part.path.boundingRect();
        if (box.width() * box.height() > biggest) {
            biggest = box.width() * box.height();
            body = &part;
        }
    }
    QVERIFY(body != nullptr);
    const QColor vane = pale_vane(QColor::fromRgb(look->skin));
    int sticking_out = 0;
    for (const Part &part : figure) {
        if (part.colour != vane || part.finish != Finish::shaded || part.path.boundingRect().top() > -look->hind_leg)
            continue;
        const QRectF outside = part.path.subtracted(body->path).boundingRect();
        if (std::max(outside.width(), outside.height()) >= look->body_depth * 0.25)
            ++sticking_out;
    }
    QVERIFY2((sticking_out >= 12) == coated, qPrintable(u"%1 feathers stick out over the back"_s.arg(sticking_out)));
}

void TestSpeciesFigures::famous_companions_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<Companion>("companion");
    // Compsognathus is known from a skeleton with a lizard in its belly, and
    // a book shows it with one in its jaws; the lizard was once drawn with
    // Segisaurus.
    QTest::newRow("Compsognathus") << u"comp.bmp"_s << Companion::lizard;
    QTest::newRow("Segisaurus") << u"segi.bmp"_s << Companion::dragonfly;
    QTest::newRow("Mussaurus") << u"muss.bmp"_s << Companion::egg;
}

// The small animal that shares a picture and tells a species by its story.
void TestSpeciesFigures::famous_companions()
{
    QFETCH(QString, picture);
    QFETCH(Companion, companion);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    QVERIFY(look->companion == companion);
}

void TestSpeciesFigures::lizard_caught_in_the_jaws_data()
{
    QTest::addColumn<double>("ahead");
    QTest::newRow("facing right") << 1.0;
    QTest::newRow("facing left") << -1.0;
}

// Compsognathus' lizard is the one in its belly: drawn on the ground ahead
// of it, it was scenery. Painted alone on a clear picture, the lizard covers
// the mouth, somewhere along the row just under the snout's tip within half
// a head behind it, leaves the snout above that row clear, and hangs from
// there at least a head's length down, never further than a head and a half
// ahead or behind.
void TestSpeciesFigures::lizard_caught_in_the_jaws()
{
    QFETCH(double, ahead);
    QImage picture(300, 200, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QPointF snout(150, 40);
    constexpr qreal head = 24;
    {
        QPainter painter(&picture);
        paint_companion(painter, Companion::lizard, snout, ahead, head);
    }
    QRect painted;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 128)
                painted = painted.united(QRect(x, y, 1, 1));
    QVERIFY2(!painted.isEmpty(), "no lizard");
    bool bitten = false;
    for (qreal back = 0; back <= head * 0.5; back += 1)
        bitten = bitten || qAlpha(picture.pixel(QPointF(snout.x() - ahead * back, snout.y() + 1).toPoint())) > 128;
    QVERIFY2(bitten, qPrintable(u"the lizard lies at %1,%2 to %3,%4, clear of the mouth"_s.arg(painted.left())
                                    .arg(painted.top())
                                    .arg(painted.right())
                                    .arg(painted.bottom())));
    // Held further back it lay over the front of the hunter's head, and only
    // the lizard told the species.
    QVERIFY2(qAlpha(picture.pixel(QPointF(snout.x() - ahead * head * 0.3, snout.y() - head * 0.05).toPoint())) <= 128,
             "the lizard hides the snout");
    QVERIFY2(painted.bottom() >= snout.y() + head,
             qPrintable(u"the lizard hangs only %1 below the snout"_s.arg(painted.bottom() - snout.y())));
    QVERIFY2(painted.left() >= snout.x() - head * 1.5 && painted.right() <= snout.x() + head * 1.5,
             qPrintable(u"the lizard spreads from %1 to %2 by a snout at %3"_s.arg(painted.left())
                            .arg(painted.right())
                            .arg(snout.x())));
}

void TestSpeciesFigures::arms_held_clear_of_the_ground_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("least_height");
    // Megalosaurus holds its big claws out in front of the chest; hanging
    // down, they nearly reached the ground.
    QTest::newRow("Megalosaurus") << u"mega.bmp"_s << 0.55;
}

// The lowest point of a two-legged animal's arm, drawn from the chest where
// the figure puts it, above the ground against the height of the hip.
void TestSpeciesFigures::arms_held_clear_of_the_ground()
{
    QFETCH(QString, picture);
    QFETCH(double, least_height);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QPointF hip(0, -look->hind_leg);
    const QPointF chest =
        along(hip, look->tilt, look->body_len) + QPointF(look->body_depth * 0.12, look->body_depth * 0.28);
    const Figure arm = sketch_arm(*look, chest);
    QRectF reach;
    for (const Part &part : arm)
        reach = reach.united(part.path.boundingRect());
    const double height = -reach.bottom() / look->hind_leg;
    QVERIFY2(height >= least_height, qPrintable(u"the hand comes down to %1 of the hip's height"_s.arg(height)));
}

void TestSpeciesFigures::head_crest_places_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("crested");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("least_height");
    // Oviraptor's crest rises over the snout, at the front of the head;
    // Caenagnathus, known from its jaws, carries none.
    QTest::newRow("Oviraptor") << u"ovirap.bmp"_s << true << 0.7 << 1.3 << 0.6;
    QTest::newRow("Caenagnathus") << u"caenag.bmp"_s << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("Avimimus") << u"avim.bmp"_s << false << 0.0 << 0.0 << 0.0;
    // Hadrosaurus' arched nose rises over the snout in front of the eye; as
    // a low hump under half the skull's depth it did not read at 1x.
    QTest::newRow("Hadrosaurus") << u"hadro.bmp"_s << true << 0.6 << 1.0 << 0.5;
}

// Where along the skull, from its back (0) to the front of the skin (1), the
// crest behind the head has its middle, and how far it stands clear of the
// face against the skull's depth; an uncrested head has nothing behind it.
void TestSpeciesFigures::head_crest_places()
{
    QFETCH(QString, picture);
    QFETCH(bool, crested);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, least_height);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    if (!crested) {
        QVERIFY2(head.behind.empty(), "a crest behind the head");
        return;
    }
    QVERIFY2(head.behind.size() == 1, "not one crest behind the head");
    const QRectF crest = head.behind.front().path.boundingRect();
    const QRectF skull = head.skin.boundingRect();
    const double place = (crest.center().x() - skull.left()) / skull.width();
    QVERIFY2(place >= lowest && place <= highest, qPrintable(u"the crest stands at %1 of the skull"_s.arg(place)));
    const double height = clearance(head.skin, crest);
    QVERIFY2(height >= least_height, qPrintable(u"the crest stands %1 of the skull's depth clear"_s.arg(height)));
}

void TestSpeciesFigures::beak_tips_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("hooked");
    // Caenagnathus' deep beak curves down at its tip like a parrot's; the
    // other oviraptorosaurs' end in a point at the line of the mouth.
    QTest::newRow("Caenagnathus") << u"caenag.bmp"_s << true;
    QTest::newRow("Oviraptor") << u"ovirap.bmp"_s << false;
    QTest::newRow("Avimimus") << u"avim.bmp"_s << false;
}

// The beak is the part in the beak's colour. Its front tip is the slice of
// it a twentieth of its length from the front: a hooked tip hangs there a
// quarter of the skull's depth below the middle of the skull at least.
void TestSpeciesFigures::beak_tips()
{
    QFETCH(QString, picture);
    QFETCH(bool, hooked);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    QPainterPath beak;
    for (const Part &part : head.over)
        if (part.colour == QColor(236, 200, 96))
            beak = beak.united(part.path);
    QVERIFY2(!beak.isEmpty(), "no beak");
    const QRectF skull = head.skin.boundingRect();
    const QRectF tip = skull_slice(beak, 0.95);
    const double drop = (tip.bottom() - skull.center().y()) / skull.height();
    QVERIFY2((drop >= 0.25) == hooked, qPrintable(u"the beak's tip hangs %1 of the skull's depth low"_s.arg(drop)));
}

void TestSpeciesFigures::beak_depths_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // Avimimus' small, pointed bird's beak against the oviraptorosaurs' deep
    // ones: with a beak as deep as its face, like Oviraptor's, it read as an
    // Oviraptor without a crest.
    QTest::newRow("Avimimus") << u"avim.bmp"_s << 0.2 << 0.55;
    QTest::newRow("Oviraptor") << u"ovirap.bmp"_s << 0.75 << 1.0;
    // Caenagnathus' beak and jaw, all it is known from, are deeper than
    // the face.
    QTest::newRow("Caenagnathus") << u"caenag.bmp"_s << 0.9 << 1.3;
}

// The beak, upper and lower, is the parts in the beak's colour and in its
// darker shade; its depth against the skull's.
void TestSpeciesFigures::beak_depths()
{
    QFETCH(QString, picture);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    const QColor beak_colour(236, 200, 96);
    QRectF beak;
    for (const Part &part : head.over)
        if (part.colour == beak_colour || part.colour == beak_colour.darker(115))
            beak = beak.united(part.path.boundingRect());
    QVERIFY2(!beak.isEmpty(), "no beak");
    const double depth = beak.height() / head.skin.boundingRect().height();
    QVERIFY2(depth >= lowest && depth <= highest, qPrintable(u"the beak is %1 of the skull's depth"_s.arg(depth)));
}

void TestSpeciesFigures::teeth_in_both_jaws_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("both");
    // Archaeopteryx had teeth, no beak: with one row of small teeth they
    // once read as a toothless bird's bill.
    QTest::newRow("Archaeopteryx") << u"archae.bmp"_s << true;
    QTest::newRow("Coelophysis") << u"coelphy.bmp"_s << true;
    QTest::newRow("Allosaurus") << u"allo.bmp"_s << false;
    QTest::newRow("Avimimus") << u"avim.bmp"_s << false;
}

// Teeth are white spikes on the head at least a tenth of the skull's depth
// long: at least four hang from the upper jaw and four rise from the lower
// on a toothed snout, and nothing there is in a beak's colour.
void TestSpeciesFigures::teeth_in_both_jaws()
{
    QFETCH(QString, picture);
    QFETCH(bool, both);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    const qreal depth = head.skin.boundingRect().height();
    int down = 0;
    int up = 0;
    bool beak = false;
    for (const Part &part : head.over) {
        beak = beak || part.colour == QColor(236, 200, 96);
        if (part.colour != Qt::white || part.path.elementCount() < 7)
            continue;
        // A spike runs from one side of its base to the tip and back to the
        // other side of the base.
        const QPointF tip = part.path.elementAt(3);
        const QPointF base = (QPointF(part.path.elementAt(0)) + QPointF(part.path.elementAt(6))) / 2;
        if (std::abs(tip.y() - base.y()) < depth * 0.1)
            continue;
        (tip.y() > base.y() ? down : up) += 1;
    }
    QVERIFY2((down >= 4 && up >= 4 && !beak) == both,
             qPrintable(u"%1 teeth hang down, %2 rise; a beak: %3"_s.arg(down).arg(up).arg(beak)));
}

// Lanasaurus' biggest tusk is the lower one: it rises from the lower jaw and
// its tip stays inside the face, no walrus tusk hanging out of the mouth;
// any upper one is smaller.
void TestSpeciesFigures::lower_tusk_rises_in_the_mouth()
{
    const SpeciesLook *look = look_of(u"lanasaur.bmp"_s);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    const qreal depth = head.skin.boundingRect().height();
    qreal longest_up = 0;
    qreal longest_down = 0;
    for (const Part &part : head.over) {
        if (part.colour != Qt::white || part.path.elementCount() < 7)
            continue;
        const QPointF tip = part.path.elementAt(3);
        const QPointF base = (QPointF(part.path.elementAt(0)) + QPointF(part.path.elementAt(6))) / 2;
        const qreal length = std::hypot(tip.x() - base.x(), tip.y() - base.y()) / depth;
        QVERIFY2(head.skin.contains(tip),
                 qPrintable(u"a tooth's tip at %1,%2 outside the face"_s.arg(tip.x()).arg(tip.y())));
        if (tip.y() < base.y())
            longest_up = std::max(longest_up, length);
        else
            longest_down = std::max(longest_down, length);
    }
    // At under half the skull's depth the tusk did not show at thumbnail size.
    QVERIFY2(longest_up >= 0.55, qPrintable(u"the lower tusk is %1 of the skull's depth long"_s.arg(longest_up)));
    QVERIFY2(longest_up > longest_down * 1.5,
             qPrintable(u"the upper tusk (%1) against the lower (%2)"_s.arg(longest_down).arg(longest_up)));
}

void TestSpeciesFigures::frills_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("swept_back");
    QTest::addColumn<bool>("one_piece");
    // Protoceratops' shield runs back over the neck; drawn standing up
    // behind the head it read as an ear, and drawn behind the head with an
    // outline of its own, as a hump on the neck and shoulders: it grows out
    // of the back of the skull inside the head's own outline now.
    // Triceratops' great frill stands up behind the head with its scalloped
    // rim.
    QTest::newRow("Protoceratops") << u"proto.bmp"_s << true << true;
    QTest::newRow("Triceratops") << u"tricer.bmp"_s << false << false;
}

// The frill is the part in the accent colour behind or on a ceratopsian's
// head. Swept back, it reaches further behind the eye than it rises above
// it (the eye, since the skin may take the frill into its own outline), and
// its rear edge, a tenth of its length from the back, is at least half as
// tall as the whole frill, a shield's edge and no rounded lobe. Drawn as one
// piece with the head, nearly all of its painted rim (nineteen parts in
// twenty, sampled on a grid over its box) lies inside the head's skin.
void TestSpeciesFigures::frills()
{
    QFETCH(QString, picture);
    QFETCH(bool, swept_back);
    QFETCH(bool, one_piece);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    QPainterPath frill;
    QPainterPath rim;
    for (const Figure *parts : {&head.behind, &head.over}) {
        for (const Part &part : *parts) {
            if (part.colour == QColor::fromRgb(look->accent)) {
                frill = part.path;
                rim.addPath(part.path);
            }
        }
    }
    QVERIFY2(!frill.isEmpty(), "no frill");
    QPointF eye;
    for (const Part &part : head.over)
        if (part.finish == Finish::eye)
            eye = part.path.boundingRect().center();
    const QRectF box = frill.boundingRect();
    const qreal back = eye.x() - box.left();
    const qreal up = eye.y() - box.top();
    const qreal rear_edge = skull_slice(frill, 0.1).height() / box.height();
    QVERIFY2((back > up && rear_edge >= 0.5) == swept_back,
             qPrintable(u"the frill reaches %1 back, %2 up; its rear edge is %3 of its height"_s.arg(back).arg(up).arg(
                 rear_edge)));

    const QRectF rim_box = rim.boundingRect();
    int on_rim = 0;
    int in_head = 0;
    constexpr int steps = 80;
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            const QPointF at(rim_box.left() + rim_box.width() * (i + 0.5) / steps,
                             rim_box.top() + rim_box.height() * (j + 0.5) / steps);
            if (!rim.contains(at))
                continue;
            ++on_rim;
            if (head.skin.contains(at))
                ++in_head;
        }
    }
    QVERIFY2(on_rim > 0, "an empty frill");
    const double inside = double(in_head) / on_rim;
    QVERIFY2((inside >= 0.95) == one_piece, qPrintable(u"%1 of the rim lies inside the head"_s.arg(inside)));
}

void TestSpeciesFigures::knob_before_the_eye_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("knob");
    QTest::addColumn<double>("tallest");
    // Drawn as tall as two thirds of the skull's depth, the crest read as a
    // rhino's horn and the animal as Ceratosaurus; at a third it was missed.
    QTest::newRow("Garudimimus") << u"garudi.bmp"_s << true << 0.5;
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s << false << 0.0;
}

// Garudimimus' small crest stands up from the skull between the eye and the
// beak, a sixth of the skull's depth clear of the face at least, in pale
// horn: in the face's own colour it read as a dark bump. It stays a small
// bump: no part of it stands taller than tallest.
void TestSpeciesFigures::knob_before_the_eye()
{
    QFETCH(QString, picture);
    QFETCH(bool, knob);
    QFETCH(double, tallest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    qreal eye_x = 0;
    for (const Part &part : head.over)
        if (part.finish == Finish::eye)
            eye_x = part.path.boundingRect().center().x();
    const QColor skin = QColor::fromRgb(look->skin);
    bool found = false;
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        const bool pale = part.colour == horn && part.colour.value() > skin.value();
        if (part.finish == Finish::shaded && pale && box.center().x() > eye_x && clearance(head.skin, box) >= 1.0 / 6) {
            found = true;
            QVERIFY2(clearance(head.skin, box) <= tallest,
                     qPrintable(u"the crest stands %1 of the skull's depth clear"_s.arg(clearance(head.skin, box))));
        }
    }
    QCOMPARE(found, knob);
}

void TestSpeciesFigures::horns_over_the_eye_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("over");
    // Ceratosaurus' brow bumps were once horn-coloured and ran into its nose
    // blade: one pale crest over the eye, not a horn on the nose.
    QTest::newRow("Ceratosaurus") << u"cerato.bmp"_s << false;
    QTest::newRow("Triceratops") << u"tricer.bmp"_s << true;
    QTest::newRow("Allosaurus") << u"allo.bmp"_s << false;
}

// Whether something horn-coloured stands above the eye, across its middle.
void TestSpeciesFigures::horns_over_the_eye()
{
    QFETCH(QString, picture);
    QFETCH(bool, over);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    QPointF eye_at;
    for (const Part &part : head.over)
        if (part.finish == Finish::eye)
            eye_at = part.path.boundingRect().center();
    bool found = false;
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        if (part.colour == horn && box.left() <= eye_at.x() && box.right() >= eye_at.x() && box.top() < eye_at.y())
            found = true;
    }
    QCOMPARE(found, over);
}

// Triceratops' nose horn stands on its own in front of the brow horns, a
// thick cone at least half as wide as it is tall: the brow horns once
// reached forward across it, and the three read as two.
void TestSpeciesFigures::nose_horn_stands_apart()
{
    const SpeciesLook *look = look_of(u"tricer.bmp"_s);
    QVERIFY2(look != nullptr, "a picture without a row");
    const std::vector<QRectF> horns = counted_horns(sketch_head(*look));
    QCOMPARE(int(horns.size()), 3);
    const auto nose = std::max_element(
        horns.begin(), horns.end(), [](const QRectF &a, const QRectF &b) { return a.center().x() < b.center().x(); });
    for (auto other = horns.begin(); other != horns.end(); ++other)
        if (other != nose)
            QVERIFY2(
                !other->intersects(*nose),
                qPrintable(
                    u"a brow horn reaches to %1, the nose horn starts at %2"_s.arg(other->right()).arg(nose->left())));
    QVERIFY2(nose->width() >= nose->height() * 0.5,
             qPrintable(u"the nose horn is %1 wide and %2 tall"_s.arg(nose->width()).arg(nose->height())));
}

void TestSpeciesFigures::horns_behind_the_skull_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("horns");
    // Ankylosaurus' horns at the back corners of its skull; Nodosaurus has
    // none there.
    QTest::newRow("Ankylosaurus") << u"ankly.bmp"_s << 2;
    QTest::newRow("Nodosaurus") << u"nodo.bmp"_s << 0;
}

// Horns that point back and down from the back of the skull: horn-coloured
// parts that reach behind the skull by a tenth of its length, rise no more
// than a sixth of its depth over its roof and come down past its upper
// quarter.
void TestSpeciesFigures::horns_behind_the_skull()
{
    QFETCH(QString, picture);
    QFETCH(int, horns);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    const QRectF skull = head.skin.boundingRect();
    int found = 0;
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        if (part.colour == horn && box.left() < skull.left() - skull.width() * 0.1
            && box.top() >= skull.top() - skull.height() / 6 && box.bottom() > skull.top() + skull.height() / 4)
            ++found;
    }
    QCOMPARE(found, horns);
}

void TestSpeciesFigures::head_horns_in_sight_data()
{
    QTest::addColumn<QString>("picture");
    // Ankylosaurus' neck armour once covered the horns at the back of its
    // skull.
    QTest::newRow("Ankylosaurus") << u"ankly.bmp"_s;
    // (Not Triceratops: the bumps along its frill's rim are horn-coloured
    // and half hidden behind the frill on purpose.)
    QTest::newRow("Ceratosaurus") << u"cerato.bmp"_s;
}

// Every horn on the head, in the built figure, keeps at least two thirds
// of itself in sight of the parts drawn over it. The head's horns are the
// horn-coloured parts ahead of the neck's first third; flank spikes stop
// before it.
void TestSpeciesFigures::head_horns_in_sight()
{
    QFETCH(QString, picture);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure figure = figure_of(*look);
    const qreal neck_third = look->body_len + look->neck_len / 3;
    int horns = 0;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const QRectF box = figure[i].path.boundingRect();
        if (figure[i].colour != horn || box.center().x() < neck_third)
            continue;
        ++horns;
        int inside = 0;
        int seen = 0;
        constexpr int steps = 40;
        for (int row = 0; row < steps; ++row) {
            for (int column = 0; column < steps; ++column) {
                const QPointF at(box.left() + box.width() * (column + 0.5) / steps,
                                 box.top() + box.height() * (row + 0.5) / steps);
                if (!figure[i].path.contains(at))
                    continue;
                ++inside;
                const bool covered =
                    std::any_of(figure.begin() + std::ptrdiff_t(i) + 1, figure.end(), [&at](const Part &over) {
                        return over.finish != Finish::stroke && over.path.contains(at);
                    });
                seen += !covered;
            }
        }
        QVERIFY2(seen * 3 >= inside * 2, qPrintable(u"a horn at %1, %2 shows %3 of %4 points"_s.arg(box.center().x())
                                                        .arg(box.center().y())
                                                        .arg(seen)
                                                        .arg(inside)));
    }
    QVERIFY2(horns > 0, "no horn on the head");
}

void TestSpeciesFigures::tails_behind_the_hips_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // Avimimus' tail is short but a real tail, not a chicken's stub (it once
    // reached 1.7 body lengths, feathers and all).
    QTest::newRow("Avimimus") << u"avim.bmp"_s << 2.2 << 3.0;
}

// How far the figure, tail feathers and all, reaches behind the hip, in
// lengths of the body from the hip to the shoulder.
void TestSpeciesFigures::tails_behind_the_hips()
{
    QFETCH(QString, picture);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    QRectF whole;
    for (const Part &part : figure_of(*look))
        whole = whole.united(part.path.boundingRect());
    const double reach = -whole.left() / look->body_len;
    QVERIFY2(reach >= lowest && reach <= highest,
             qPrintable(u"the tail reaches %1 body lengths behind the hip"_s.arg(reach)));
}

void TestSpeciesFigures::bristles_along_the_back_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("whole_back");
    // Lanasaurus, a heterodontosaur, carries filaments from its tail up to
    // its shoulders; Psittacosaurus only on its tail.
    QTest::newRow("Lanasaurus") << u"lanasaur.bmp"_s << true;
    QTest::newRow("Psittacosaurus") << u"psittac.bmp"_s << false;
}

// The bristles are the strokes in the figure: behind the hip there are
// some either way; on the back they reach past the middle of the body.
void TestSpeciesFigures::bristles_along_the_back()
{
    QFETCH(QString, picture);
    QFETCH(bool, whole_back);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    QRectF bristles;
    for (const Part &part : figure_of(*look))
        if (part.finish == Finish::stroke && part.colour == shade(look->accent, 90))
            bristles = bristles.united(part.path.boundingRect());
    QVERIFY2(!bristles.isEmpty() && bristles.left() < -look->body_len * 0.5, "no bristles on the tail");
    QVERIFY2(
        (bristles.right() > look->body_len * 0.5) == whole_back,
        qPrintable(
            u"the bristles reach %1 ahead of the hip on a body %2 long"_s.arg(bristles.right()).arg(look->body_len)));
}

void TestSpeciesFigures::tail_carriage_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // Hypsilophodon holds its stiff tail high; Fabrosaurus' and
    // Camptosaurus' run out level behind them.
    QTest::newRow("Hypsilophodon") << u"hypsil.bmp"_s << 0.25 << 1.0;
    QTest::newRow("Fabrosaurus") << u"fabro.bmp"_s << -0.15 << 0.15;
    QTest::newRow("Camptosaurus") << u"campto.bmp"_s << -0.15 << 0.15;
    // Ornithomimus runs with its long tail held out straight behind it;
    // Caenagnathus' short one hangs below its hips, the rump of a big
    // flightless bird; small Avimimus cocks its short tail up like a hen.
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s << -0.1 << 0.1;
    QTest::newRow("Caenagnathus") << u"caenag.bmp"_s << -0.6 << -0.15;
    QTest::newRow("Avimimus") << u"avim.bmp"_s << 0.3 << 0.7;
}

// How far the tip of the tail, the hindmost point of the body's outline,
// stands above the hip, against the tail's length.
void TestSpeciesFigures::tail_carriage()
{
    QFETCH(QString, picture);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QColor skin = QColor::fromRgb(look->skin);
    QPainterPath body;
    for (const Part &part : figure_of(*look))
        if (part.colour == skin && part.path.boundingRect().width() > body.boundingRect().width())
            body = part.path;
    QVERIFY2(!body.isEmpty(), "no body in the skin's colour");
    const QRectF outline = body.boundingRect();
    QPainterPath strip;
    strip.addRect(outline.left() - 1, outline.top() - 1, outline.width() * 0.01 + 1, outline.height() + 2);
    const QRectF tip = body.intersected(strip).boundingRect();
    const double rise = (-look->hind_leg - tip.center().y()) / look->tail_len;
    QVERIFY2(rise >= lowest && rise <= highest,
             qPrintable(u"the tail's tip stands %1 of its length above the hip"_s.arg(rise)));
}

void TestSpeciesFigures::stiff_tails_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("straight");
    // Deinonychus runs with its stiff tail held straight out behind it like
    // a rod; Velociraptor's and Troodon's curve up towards the tip.
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << true;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << false;
    QTest::newRow("Troodon") << u"troodon.bmp"_s << false;
}

// The middle of the tail against the straight line through two points of
// it, nearer the root and nearer the tip: each point is the middle of the
// body's outline in an upright slice at a share of the way from the hip to
// the hindmost point of the outline. A straight tail strays less than a
// fiftieth of its length from the line.
void TestSpeciesFigures::stiff_tails()
{
    QFETCH(QString, picture);
    QFETCH(bool, straight);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QColor skin = QColor::fromRgb(look->skin);
    QPainterPath body;
    for (const Part &part : figure_of(*look))
        if (part.colour == skin && part.path.boundingRect().width() > body.boundingRect().width())
            body = part.path;
    QVERIFY2(!body.isEmpty(), "no body in the skin's colour");
    const QRectF outline = body.boundingRect();
    auto middle = [&](qreal share) {
        QPainterPath strip;
        strip.addRect(outline.left() * share, outline.top() - 1, 0.5, outline.height() + 2);
        return body.intersected(strip).boundingRect().center();
    };
    const QPointF root = middle(0.3);
    const QPointF half = middle(0.6);
    const QPointF end = middle(0.9);
    const qreal on_line = root.y() + (end.y() - root.y()) * (half.x() - root.x()) / (end.x() - root.x());
    const double bend = std::abs(half.y() - on_line) / look->tail_len;
    QVERIFY2((bend < 0.02) == straight, qPrintable(u"the tail bends %1 of its length off the straight"_s.arg(bend)));
}

void TestSpeciesFigures::running_leaps_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("leaping");
    // Deinonychus, the famous hunter, is caught in a running leap: its near
    // foot swung up off the ground, the big claw held up on it, the far foot
    // pushing off behind the hips. Crouched on both feet like the other
    // raptors, it told them only by its size.
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << true;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << false;
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s << false;
    QTest::newRow("Troodon") << u"troodon.bmp"_s << false;
    QTest::newRow("Saurornithoides") << u"sauron.bmp"_s << false;
}

// The raised second-toe claws are the shaded, claw-coloured parts of the
// figure, one on each foot. A foot swung up holds its claw a fifth of the
// hip's height off the ground at least, painted after the near arm's pale
// vanes, which hid it once, and reaching forward at least three fifths as
// far as it rises; a foot pushing off has the root of its claw
// (the claw's hindmost point) a tenth of the hip's height behind the hip at
// least.
void TestSpeciesFigures::running_leaps()
{
    QFETCH(QString, picture);
    QFETCH(bool, leaping);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure figure = figure_of(*look);
    const QColor vane = pale_vane(QColor::fromRgb(look->skin));
    struct Claw
    {
        QRectF box;
        std::ptrdiff_t painted;
    };
    std::vector<Claw> claws;
    std::ptrdiff_t last_vane = -1;
    for (auto part = figure.begin(); part != figure.end(); ++part) {
        if (part->colour == bone && part->finish == Finish::shaded)
            claws.push_back({part->path.boundingRect(), part - figure.begin()});
        if (part->colour == vane)
            last_vane = part - figure.begin();
    }
    QCOMPARE(claws.size(), std::size_t(2));
    std::sort(claws.begin(), claws.end(), [](const Claw &a, const Claw &b) { return a.box.bottom() < b.box.bottom(); });
    const double raised = -claws.front().box.bottom() / look->hind_leg;
    QVERIFY2((raised >= 0.2) == leaping, qPrintable(u"the higher claw is %1 of the hip's height up"_s.arg(raised)));
    if (leaping) {
        QVERIFY2(claws.front().painted > last_vane, "the raised claw is painted under the arm's vanes");
        // The shin folds back under the raised knee, so the foot's claw
        // still reaches forward as it does on the ground; a leg swung up
        // stiff from the hip kicked its toes up at the sky.
        const QRectF held = claws.front().box;
        QVERIFY2(held.width() >= held.height() * 0.6,
                 qPrintable(u"the raised claw reaches %1 and rises %2"_s.arg(held.width()).arg(held.height())));
        const double behind = -claws.back().box.left() / look->hind_leg;
        QVERIFY2(behind >= 0.1,
                 qPrintable(u"the foot on the ground is %1 of the hip's height behind it"_s.arg(behind)));
    }
}

void TestSpeciesFigures::spines_down_the_back_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("spined");
    // Diplodocus' row of spines down its back and tail, the one thing on it
    // its heavier cousin Apatosaurus does not share. Titanosaurus' rounded
    // bony bumps along its spine are no spines.
    QTest::newRow("Diplodocus") << u"diplo.bmp"_s << true;
    QTest::newRow("Apatosaurus") << u"apato.bmp"_s << false;
    QTest::newRow("Cetiosaurus") << u"cetio.bmp"_s << false;
    QTest::newRow("Titanosaurus") << u"titano.bmp"_s << false;
}

// A spine is a part that stands up out of the back behind the shoulder:
// what of it shows above the body's outline sits on the back there, is
// taller than it is wide, and stands at least two and a half pixels tall in
// the 1x picture, where a child sees it. A spined back carries a row of
// eight at least, the hindmost a quarter of the tail's length behind the
// hip or more, so the row runs on down the tail. Nothing at all stands on a
// lash, where the body is less than a seventh of its depth deep: a fringe
// of tiny spines there made a fuzzy rope of the whip.
void TestSpeciesFigures::spines_down_the_back()
{
    QFETCH(QString, picture);
    QFETCH(bool, spined);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure figure = figure_of(*look);
    const qreal scale = place_in_picture(*look, figure_bounds(figure)).m22();
    const QColor skin = QColor::fromRgb(look->skin);
    QPainterPath body;
    for (const Part &part : figure)
        if (part.colour == skin && part.path.boundingRect().width() > body.boundingRect().width())
            body = part.path;
    QVERIFY2(!body.isEmpty(), "no body in the skin's colour");
    auto back_at = [&body](qreal x) {
        QPainterPath strip;
        strip.addRect(x - 0.25, -1000, 0.5, 2000);
        return body.intersected(strip).boundingRect();
    };
    int spines = 0;
    int on_lash = 0;
    qreal hindmost = 0;
    for (const Part &part : figure) {
        if (part.finish == Finish::stroke || part.path == body)
            continue;
        const QRectF shows = part.path.subtracted(body).boundingRect();
        if (shows.isEmpty() || shows.center().x() > look->body_len)
            continue;
        const QRectF back = back_at(shows.center().x());
        if (back.isEmpty() || shows.bottom() > back.top() + shows.height() * 0.5)
            continue;
        on_lash += back.height() < look->body_depth / 7;
        if (shows.height() > shows.width() && shows.height() * scale >= 2.5) {
            ++spines;
            hindmost = std::min(hindmost, shows.center().x());
        }
    }
    QVERIFY2((spines >= 8) == spined, qPrintable(u"%1 spines stand up out of the back"_s.arg(spines)));
    QVERIFY2(on_lash == 0, qPrintable(u"%1 parts stand on the lash"_s.arg(on_lash)));
    if (spined)
        QVERIFY2(hindmost < -look->tail_len / 4,
                 qPrintable(u"the hindmost spine stands %1 behind the hip on a tail %2 long"_s.arg(-hindmost).arg(
                     look->tail_len)));
}

void TestSpeciesFigures::thick_tails_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("thick");
    // Cetiosaurus, the bulky early long-neck, carries a plain, heavy tail;
    // tapering like the others', it made one more long, low animal of it.
    QTest::newRow("Cetiosaurus") << u"cetio.bmp"_s << true;
    QTest::newRow("Apatosaurus") << u"apato.bmp"_s << false;
    QTest::newRow("Diplodocus") << u"diplo.bmp"_s << false;
    QTest::newRow("Camarasaurus") << u"camara.bmp"_s << false;
    QTest::newRow("Titanosaurus") << u"titano.bmp"_s << false;
}

// How deep the figure is, upright, halfway down the tail and nineteen
// twentieths of the way down it, against the body's depth: a thick tail is
// still more than three fifths as deep as the body halfway and ends blunt,
// more than three twentieths as deep that near its tip (a thick tail drawn
// out to a point there is a tenth); a tapering one is half as deep halfway
// at most.
void TestSpeciesFigures::thick_tails()
{
    QFETCH(QString, picture);
    QFETCH(bool, thick);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure figure = figure_of(*look);
    auto depth_at = [&](qreal share) {
        QPainterPath strip;
        strip.addRect(-look->tail_len * share, -10 * look->hind_leg, 0.5, 20 * look->hind_leg);
        QRectF cut;
        for (const Part &part : figure)
            if (part.finish != Finish::stroke)
                cut = cut.united(part.path.intersected(strip).boundingRect());
        return cut.height() / look->body_depth;
    };
    const double halfway = depth_at(0.5);
    const double near_end = depth_at(0.95);
    QVERIFY2(thick ? halfway > 0.6 && near_end > 0.15 : halfway <= 0.5,
             qPrintable(u"the tail is %1 of the body's depth halfway, %2 near its end"_s.arg(halfway).arg(near_end)));
}

void TestSpeciesFigures::backs_slope_to_the_shoulders_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("sloping");
    // Camptosaurus carries its hips high on long hind legs and its back
    // falls to shoulders held up by shorter front legs; with a level back
    // it read as a crawling lizard. Stegosaurus stands the same way;
    // Iguanodon and Hypsilophodon raise their chests.
    QTest::newRow("Camptosaurus") << u"campto.bmp"_s << true;
    QTest::newRow("Stegosaurus") << u"stego.bmp"_s << true;
    QTest::newRow("Iguanodon") << u"iguano.bmp"_s << false;
    QTest::newRow("Hypsilophodon") << u"hypsil.bmp"_s << false;
}

// The top of the body's outline over the hip against its top a little
// behind the shoulder: a back that slopes falls by more than a tenth of the
// body's length between the two.
void TestSpeciesFigures::backs_slope_to_the_shoulders()
{
    QFETCH(QString, picture);
    QFETCH(bool, sloping);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QColor skin = QColor::fromRgb(look->skin);
    QPainterPath body;
    for (const Part &part : figure_of(*look))
        if (part.colour == skin && part.path.boundingRect().width() > body.boundingRect().width())
            body = part.path;
    QVERIFY2(!body.isEmpty(), "no body in the skin's colour");
    auto top_at = [&body](qreal x) {
        QPainterPath strip;
        strip.addRect(x - 0.5, -1000, 1, 2000);
        return body.intersected(strip).boundingRect().top();
    };
    const double fall = (top_at(look->body_len * 0.8) - top_at(0)) / look->body_len;
    QVERIFY2((fall > 0.1) == sloping,
             qPrintable(u"the back falls %1 of the body's length to the shoulder"_s.arg(fall)));
}

void TestSpeciesFigures::thumb_spikes_data()
{
    QTest::addColumn<QString>("bigger");
    QTest::addColumn<QString>("smaller");
    QTest::addColumn<double>("factor");
    // Iguanodon's big thumb spike against Camptosaurus' small spur: both
    // there, one clearly the bigger.
    QTest::newRow("Iguanodon, Camptosaurus") << u"iguano.bmp"_s << u"campto.bmp"_s << 1.5;
}

// The bony cone on the thumb, drawn with the arm on its own: how far it
// shows beyond the thumb that carries it (the part drawn right after it),
// the diagonal of what shows against the arm's length.
void TestSpeciesFigures::thumb_spikes()
{
    QFETCH(QString, bigger);
    QFETCH(QString, smaller);
    QFETCH(double, factor);
    auto spike_share = [](const QString &picture) {
        const SpeciesLook *look = look_of(picture);
        if (look == nullptr)
            return 0.0;
        const Figure arm = sketch_arm(*look, QPointF(0, -look->hind_leg));
        for (std::size_t i = 0; i + 1 < arm.size(); ++i) {
            if (arm[i].colour == bone && arm[i].finish == Finish::shaded) {
                const QRectF box = arm[i].path.subtracted(arm[i + 1].path).boundingRect();
                return std::hypot(box.width(), box.height()) / look->front_leg;
            }
        }
        return 0.0;
    };
    const double first = spike_share(bigger);
    const double second = spike_share(smaller);
    QVERIFY2(first > 0 && second > 0, "a picture without a row or a thumb spike");
    QVERIFY2(first > second * factor, qPrintable(u"spike %1 of the arm against %2"_s.arg(first).arg(second)));
}

void TestSpeciesFigures::raised_sickle_claws_data()
{
    QTest::addColumn<QString>("picture");
    for (const SpeciesLook &look : species_looks)
        if (look.features & sickle_claw)
            QTest::newRow(std::string(look.picture).c_str()) << QString::fromLatin1(look.picture);
}

// The raised claw of the second toe is what tells a raptor or a troodontid
// from an ostrich dinosaur, so even the smallest one stands up clearly:
// drawn with the leg on its own, it rises a tenth of the hip's height.
// Saurornithoides' once rose barely a twentieth and went unseen.
void TestSpeciesFigures::raised_sickle_claws()
{
    QFETCH(QString, picture);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const qreal rise = sickle_rise(*look);
    QVERIFY2(rise >= look->hind_leg * 0.1,
             qPrintable(u"the claw rises %1 for a hip %2 high"_s.arg(rise).arg(look->hind_leg)));
}

// Saurornithoides was drawn with a claw too small to see beside Troodon's:
// against its body's depth its claw now rises at least nine tenths as high.
void TestSpeciesFigures::troodontid_claws_read_alike()
{
    const SpeciesLook *long_snout = look_of(u"sauron.bmp"_s);
    const SpeciesLook *short_snout = look_of(u"troodon.bmp"_s);
    QVERIFY2(long_snout != nullptr && short_snout != nullptr, "a picture without a row");
    const qreal ours = sickle_rise(*long_snout) / long_snout->body_depth;
    const qreal troodon = sickle_rise(*short_snout) / short_snout->body_depth;
    QVERIFY2(ours >= troodon * 0.9, qPrintable(u"the claw rises %1 body depths against %2"_s.arg(ours).arg(troodon)));
}

void TestSpeciesFigures::snout_crests_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("crested");
    // None of the small hunters wears a showy crest: Segisaurus' skull is
    // not known, so it is drawn plain. Allosaurus' ridges stay low in the
    // skin's colour.
    QTest::newRow("Segisaurus") << u"segi.bmp"_s << false;
    QTest::newRow("Allosaurus") << u"allo.bmp"_s << false;
    QTest::newRow("Coelophysis") << u"coelphy.bmp"_s << false;
    QTest::newRow("Ceratosaurus") << u"cerato.bmp"_s << false;
}

// A crest is a part of the head in the accent colour (or the accent
// darkened for the far one), half as long as the skull, rising above the
// skull's roof by a fifth of the skull's depth.
void TestSpeciesFigures::snout_crests()
{
    QFETCH(QString, picture);
    QFETCH(bool, crested);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    const QRectF skull = head.skin.boundingRect();
    const QColor accent = QColor::fromRgb(look->accent);
    qreal rise = 0;
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        if ((part.colour == accent || part.colour == accent.darker(125)) && box.width() >= skull.width() * 0.4)
            rise = std::max(rise, skull.top() - box.top());
    }
    QVERIFY2((rise >= skull.height() * 0.2) == crested,
             qPrintable(u"the crest rises %1 over a skull %2 deep"_s.arg(rise).arg(skull.height())));
}

void TestSpeciesFigures::thumb_claws_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("held_forward");
    // Plateosaurus' big thumb claw hangs hooked down from its free hand;
    // Anchisaurus, walking on its hands, holds its own up and forward, clear
    // of the ground.
    QTest::newRow("Plateosaurus") << u"plate.bmp"_s << false;
    QTest::newRow("Anchisaurus") << u"anch.bmp"_s << true;
}

// The thumb claw is the bone-coloured, shaded part of the arm, drawn on its
// own: big, at least a third of the arm's length across its corners, and
// either reaching forward more than twice as far as it drops (held up) or
// dropping further than it reaches (hanging).
void TestSpeciesFigures::thumb_claws()
{
    QFETCH(QString, picture);
    QFETCH(bool, held_forward);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    QVERIFY(look->features & thumb_claw);
    const Figure arm = sketch_arm(*look, QPointF(0, -look->hind_leg * 2));
    QRectF claw;
    for (const Part &part : arm)
        if (part.colour == bone && part.finish == Finish::shaded)
            claw = claw.united(part.path.boundingRect());
    QVERIFY2(!claw.isEmpty(), "no thumb claw");
    const double size = std::hypot(claw.width(), claw.height()) / look->front_leg;
    QVERIFY2(size >= 0.33, qPrintable(u"the claw is %1 of the arm across"_s.arg(size)));
    const bool forward = claw.width() > claw.height() * 2;
    const bool hanging = claw.height() > claw.width();
    QVERIFY2(held_forward ? forward : hanging,
             qPrintable(u"the claw reaches %1 and drops %2"_s.arg(claw.width()).arg(claw.height())));
}

void TestSpeciesFigures::thumb_claws_off_the_ground_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("lowest");
    // Anchisaurus' big thumb claw once lay forward along the ground by its
    // planted hand and read as a raptor's sickle claw by the feet; it is
    // held up on the lifted near hand now, well off the ground.
    QTest::newRow("Anchisaurus") << u"anch.bmp"_s << 0.3;
    // Plateosaurus stands up, its hand and claw hanging high.
    QTest::newRow("Plateosaurus") << u"plate.bmp"_s << 0.3;
}

// The biggest claw-coloured, shaded part of the built figure ahead of the
// hips (the thumb claw) keeps its lowest point above the ground by the
// given share of the hip's height.
void TestSpeciesFigures::thumb_claws_off_the_ground()
{
    QFETCH(QString, picture);
    QFETCH(double, lowest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    QRectF claw;
    for (const Part &part : figure_of(*look)) {
        const QRectF box = part.path.boundingRect();
        if (part.colour == bone && part.finish == Finish::shaded && box.left() > 0
            && box.width() * box.height() > claw.width() * claw.height())
            claw = box;
    }
    QVERIFY2(!claw.isEmpty(), "no thumb claw");
    QVERIFY2(-claw.bottom() >= look->hind_leg * lowest,
             qPrintable(u"the claw comes down to %1 above the ground under hips %2 high"_s.arg(-claw.bottom())
                            .arg(look->hind_leg)));
}

void TestSpeciesFigures::knee_heights_data()
{
    QTest::addColumn<QString>("long_shins");
    QTest::addColumn<QString>("other");
    // Fabrosaurus runs on long shins under short thighs; Hypsilophodon's
    // knee sits at the ordinary height.
    QTest::newRow("Fabrosaurus, Hypsilophodon") << u"fabro.bmp"_s << u"hypsil.bmp"_s;
    // Avimimus stands like a bird on long shins, its knee high; tall
    // Caenagnathus' legs are long in the thigh as well, and stocky
    // Garudimimus' knee sits at the ordinary height.
    QTest::newRow("Avimimus, Caenagnathus") << u"avim.bmp"_s << u"caenag.bmp"_s;
    QTest::newRow("Avimimus, Garudimimus") << u"avim.bmp"_s << u"garudi.bmp"_s;
}

// The knee is the leg's foremost point above the foot, its height above the
// ground measured against the hip's; drawn with the leg on its own, upright.
// A long shin lifts it by a twentieth of the hip's height at least.
void TestSpeciesFigures::knee_heights()
{
    QFETCH(QString, long_shins);
    QFETCH(QString, other);
    auto knee_height = [](const QString &picture) {
        const SpeciesLook *look = look_of(picture);
        if (look == nullptr)
            return 0.0;
        const qreal length = look->hind_leg;
        Figure leg;
        add_walking_leg(leg, *look, QPointF(0, -length), Qt::gray, 0);
        QPainterPath above_foot;
        above_foot.addRect(-length, -length * 1.5, length * 3, length * 1.2);
        const QPainterPath upper = leg.front().path.intersected(above_foot);
        const QRectF box = upper.boundingRect();
        QPainterPath front;
        front.addRect(box.right() - box.width() * 0.02, box.top() - 1, box.width() * 0.03, box.height() + 2);
        return -upper.intersected(front).boundingRect().center().y() / length;
    };
    const double high = knee_height(long_shins);
    const double ordinary = knee_height(other);
    QVERIFY2(high > 0 && ordinary > 0, "a picture without a row");
    QVERIFY2(high > ordinary + 0.05,
             qPrintable(u"the knee at %1 of the hip's height against %2"_s.arg(high).arg(ordinary)));
}

QTEST_GUILESS_MAIN(TestSpeciesFigures)
void TestSpeciesFigures::hand_claws_in_sight_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("claws");
    // Two fingers on the near hand and a claw on each foot: the far hand's
    // two claws peeping out beside them made a hand of four fingers.
    QTest::newRow("Compsognathus") << u"comp.bmp"_s << 4;
    QTest::newRow("Tyrannosaurus") << u"tyranno.bmp"_s << 4;
    // Three fingers on each of both hands and a claw on each foot.
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << 8;
    // Anchisaurus: a claw on each foot and none on the fingers; the hooked
    // claws of a grasping hand beside its thumb claw read as a hunter's.
    QTest::newRow("Anchisaurus") << u"anch.bmp"_s << 2;
}

// The claws of hands and feet in a figure: plain claw-coloured parts (the
// raised sickle claw is shaded and not counted).
void TestSpeciesFigures::hand_claws_in_sight()
{
    QFETCH(QString, picture);
    QFETCH(int, claws);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure figure = figure_of(*look);
    const int counted = int(std::count_if(figure.begin(), figure.end(), [](const Part &part) {
        return part.colour == bone && part.finish == Finish::flat;
    }));
    QCOMPARE(counted, claws);
}

void TestSpeciesFigures::open_ground_under_the_legs_data()
{
    QTest::addColumn<QString>("picture");
    // Crouched over the small animals' log, Dromaeosaurus' legs and body
    // merged with the wood.
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s;
    QTest::newRow("Deinonychus") << u"deino.bmp"_s;
}

// Animals drawn below nine tenths of their fit stand among big plants with
// a log behind their legs; these stand on open ground. The frame is a float:
// 0.9f is a hair below 0.9 and still gets the log.
void TestSpeciesFigures::open_ground_under_the_legs()
{
    QFETCH(QString, picture);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    QVERIFY2(qreal(look->frame) >= 0.9, qPrintable(u"drawn at %1 of its fit"_s.arg(look->frame)));
}

void TestSpeciesFigures::slim_arms_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("thickest");
    // Garudimimus stands on stout legs, but an arm as stout as them read as
    // a hunter's; an ostrich dinosaur's arms are long and slim.
    QTest::newRow("Garudimimus") << u"garudi.bmp"_s << 0.3;
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s << 0.3;
}

// The arm's mean thickness, shoulder to wrist, against its length: its
// drawn area over the length of its bones.
void TestSpeciesFigures::slim_arms()
{
    QFETCH(QString, picture);
    QFETCH(double, thickest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QPointF chest(0, -look->hind_leg * 2);
    const Figure arm = sketch_arm(*look, chest);
    const auto limb = find_limb(arm);
    QVERIFY2(limb != arm.end(), "no arm");
    const QRectF box = limb->path.boundingRect();
    const qreal scale = 400 / std::max(box.width(), box.height());
    QImage mask(QSize(420, 420), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.scale(scale, scale);
        painter.translate(-box.topLeft());
        painter.fillPath(limb->path, Qt::white);
    }
    qsizetype filled = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *row = mask.constScanLine(y);
        filled += std::count_if(row, row + mask.width(), [](uchar value) { return value > 127; });
    }
    const ArmJoints joints = arm_joints(*look, chest, 0);
    const qreal bones = std::hypot(joints.elbow.x() - chest.x(), joints.elbow.y() - chest.y())
                        + std::hypot(joints.wrist.x() - joints.elbow.x(), joints.wrist.y() - joints.elbow.y());
    const double thickness = double(filled) / (scale * scale) / bones / look->front_leg;
    QVERIFY2(thickness <= thickest, qPrintable(u"the arm is %1 of its length thick"_s.arg(thickness)));
}

void TestSpeciesFigures::teeth_at_thumbnail_size_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    // Hypsilophodon's cheek teeth behind its beak, and its big eye, are what
    // a book points at; drawn a pixel wide, on Fabrosaurus, they never
    // showed, and either small runner's name fitted either picture.
    QTest::newRow("Hypsilophodon") << u"hypsil.bmp"_s << 4 << 6;
    // Anchisaurus' leaf-shaped teeth tell its small head from a hunter's.
    QTest::newRow("Anchisaurus") << u"anch.bmp"_s << 4 << 6;
    // Fabrosaurus is the plain one of the two small runners, and
    // Plateosaurus' deep snout stays closed: toothy, it once read as an
    // orange Allosaurus.
    QTest::newRow("Fabrosaurus") << u"fabro.bmp"_s << 0 << 0;
    QTest::newRow("Plateosaurus") << u"plate.bmp"_s << 0 << 0;
}

// The teeth are the plain white parts of the built figure; one shows in the
// 1x picture when it spans at least two pixels each way there.
void TestSpeciesFigures::teeth_at_thumbnail_size()
{
    QFETCH(QString, picture);
    QFETCH(int, least);
    QFETCH(int, most);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const qreal scale = picture_scale(*look);
    int shown = 0;
    for (const Part &part : figure_of(*look)) {
        const QRectF box = part.path.boundingRect();
        if (part.colour == Qt::white && part.finish == Finish::flat && box.width() * scale >= 2
            && box.height() * scale >= 2)
            ++shown;
    }
    QVERIFY2(shown >= least && shown <= most, qPrintable(u"%1 teeth show in the picture"_s.arg(shown)));
}

void TestSpeciesFigures::open_hands_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("open");
    // Hypsilophodon's small five-fingered hands: a closed bunch of dark
    // fingers read as a fist at the picture's size. Lanasaurus gathers
    // leaves with the same open hands, no hunter's grabbing claws.
    QTest::newRow("Hypsilophodon") << u"hypsil.bmp"_s << true;
    QTest::newRow("Lanasaurus") << u"lanasaur.bmp"_s << true;
    // Fabrosaurus, the plain runner, and Pachycephalosaurus keep their
    // small hands closed.
    QTest::newRow("Fabrosaurus") << u"fabro.bmp"_s << false;
    QTest::newRow("Pachycephalosaurus") << u"pach.bmp"_s << false;
}

// The near arm drawn on its own from a chest well clear of the ground: an
// open hand ends in five pale nails (the claw-coloured flat parts), fanned
// over more than a right angle as seen from the wrist and spread over at
// least five pixels of the 1x picture.
void TestSpeciesFigures::open_hands()
{
    QFETCH(QString, picture);
    QFETCH(bool, open);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QPointF chest(0, -look->hind_leg * 2);
    const QPointF wrist = arm_joints(*look, chest, 0).wrist;
    int nails = 0;
    qreal first = 360;
    qreal last = -360;
    QRectF spread;
    for (const Part &part : sketch_arm(*look, chest)) {
        if (part.colour != bone || part.finish != Finish::flat)
            continue;
        ++nails;
        const QPointF at = part.path.boundingRect().center() - wrist;
        const qreal angle = std::atan2(at.y(), at.x()) * 180 / M_PI;
        first = std::min(first, angle);
        last = std::max(last, angle);
        spread = spread.united(part.path.boundingRect());
    }
    const qreal fan = nails > 0 ? last - first : 0;
    const qreal pixels = std::max(spread.width(), spread.height()) * picture_scale(*look);
    QVERIFY2((nails == 5 && fan > 90 && pixels >= 5) == open,
             qPrintable(u"%1 nails fanned over %2 degrees and %3 pixels"_s.arg(nails).arg(fan).arg(pixels)));
}

void TestSpeciesFigures::running_strides_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("running");
    // Fabrosaurus, the small long-legged runner, is caught in its stride;
    // standing like Hypsilophodon on legs side by side, the two runners
    // shared one pose.
    QTest::newRow("Fabrosaurus") << u"fabro.bmp"_s << true;
    QTest::newRow("Hypsilophodon") << u"hypsil.bmp"_s << false;
    QTest::newRow("Lanasaurus") << u"lanasaur.bmp"_s << false;
}

// The toe claws are the claw-coloured flat parts of the built figure that
// come down to the ground, within a twentieth of the hip's height: in a
// stride the foremost stands at least nine twentieths of the hip's height
// ahead of the hindmost, standing less than three tenths.
void TestSpeciesFigures::running_strides()
{
    QFETCH(QString, picture);
    QFETCH(bool, running);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    qreal front = -1e9;
    qreal back = 1e9;
    int toes = 0;
    for (const Part &part : figure_of(*look)) {
        const QRectF box = part.path.boundingRect();
        if (part.colour != bone || part.finish != Finish::flat || box.bottom() < -look->hind_leg * 0.05)
            continue;
        ++toes;
        front = std::max(front, box.center().x());
        back = std::min(back, box.center().x());
    }
    QCOMPARE(toes, 2);
    const double step = (front - back) / look->hind_leg;
    QVERIFY2(running ? step >= 0.45 : step < 0.3,
             qPrintable(u"the feet stand %1 of the hip's height apart"_s.arg(step)));
}

void TestSpeciesFigures::heavy_thighs_data()
{
    QTest::addColumn<QString>("heavy");
    QTest::addColumn<QString>("other");
    QTest::addColumn<double>("factor");
    // Camptosaurus, a bulky ornithopod, stands on heavy hind legs: with
    // Iguanodon's, on all fours, it read as Iguanodon without its spike.
    QTest::newRow("Camptosaurus, Iguanodon") << u"campto.bmp"_s << u"iguano.bmp"_s << 1.1;
    // Big, heavy Plateosaurus against small, slender Anchisaurus.
    QTest::newRow("Plateosaurus, Anchisaurus") << u"plate.bmp"_s << u"anch.bmp"_s << 1.3;
}

// The hind leg drawn on its own, upright: how wide it is across a level
// strip a fifth of the hip's height below the hip, at the thigh, against
// the body's depth.
void TestSpeciesFigures::heavy_thighs()
{
    QFETCH(QString, heavy);
    QFETCH(QString, other);
    QFETCH(double, factor);
    auto thigh = [](const QString &picture) {
        const SpeciesLook *look = look_of(picture);
        if (look == nullptr)
            return 0.0;
        const qreal length = look->hind_leg;
        Figure leg;
        add_walking_leg(leg, *look, QPointF(0, -length), Qt::gray, 0);
        QPainterPath strip;
        strip.addRect(-length * 2, -length * 0.8, length * 4, length * 0.005);
        return leg.front().path.intersected(strip).boundingRect().width() / look->body_depth;
    };
    const double first = thigh(heavy);
    const double second = thigh(other);
    QVERIFY2(first > 0 && second > 0, "a picture without a row");
    QVERIFY2(first > second * factor, qPrintable(u"thigh %1 of the body's depth against %2"_s.arg(first).arg(second)));
}

void TestSpeciesFigures::thumb_spurs_in_sight_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("least");
    // Camptosaurus' small thumb spur is what tells it from Iguanodon and its
    // big spike; set on a stout thumb whose round end hid all of it but the
    // tip, it showed as a few pixels and the animal had no thumb at all.
    QTest::newRow("Camptosaurus") << u"campto.bmp"_s << 25.0;
    QTest::newRow("Iguanodon") << u"iguano.bmp"_s << 60.0;
}

// The spur is the bone-coloured, shaded part of the arm drawn on its own;
// what the thumb drawn over it (the next part) leaves in sight, painted at
// the 1x picture's scale, covers at least so many pixels.
void TestSpeciesFigures::thumb_spurs_in_sight()
{
    QFETCH(QString, picture);
    QFETCH(double, least);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure arm = sketch_arm(*look, QPointF(0, -look->hind_leg));
    const auto spur = std::find_if(
        arm.begin(), arm.end(), [](const Part &part) { return part.colour == bone && part.finish == Finish::shaded; });
    QVERIFY2(spur != arm.end() && spur + 1 != arm.end(), "no thumb spur under a thumb");
    const qreal scale = picture_scale(*look);
    const QRectF box = spur->path.boundingRect();
    QImage mask(QSize(int(box.width() * scale) + 4, int(box.height() * scale) + 4), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.translate(2, 2);
        painter.scale(scale, scale);
        painter.translate(-box.topLeft());
        painter.fillPath(spur->path, Qt::white);
        painter.fillPath((spur + 1)->path, Qt::black);
    }
    const double shown = filled_share(mask) * mask.width() * mask.height();
    QVERIFY2(shown >= least, qPrintable(u"%1 pixels of the spur show"_s.arg(shown)));
}

void TestSpeciesFigures::planted_fingers_reach_forward_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<qreal>("swing");
    // A hand walked on sets its fingers down ahead of the wrist. Anchisaurus'
    // far hand stands on the ground while the near one, lifted, shows its
    // five blunt fingers; drawn like the lifted one, the far hand's fingers
    // curled under its wrist like a paw.
    QTest::newRow("Anchisaurus, far arm") << u"anch.bmp"_s << 0.15;
    QTest::newRow("Camptosaurus") << u"campto.bmp"_s << 0.0;
}

// The hand is what the arm drawn on its own, from a chest at the hip's
// height, draws after the limb, less its claws; its lowest point, where it
// meets the ground, lies ahead of the wrist by a twentieth of the arm's
// length; fingers curled under it meet the ground below the wrist itself.
void TestSpeciesFigures::planted_fingers_reach_forward()
{
    QFETCH(QString, picture);
    QFETCH(qreal, swing);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QPointF chest(0, -look->hind_leg);
    Figure arm;
    add_arm(arm, *look, chest, arm_grey, swing);
    const auto limb = find_limb(arm);
    QVERIFY2(limb != arm.end(), "no arm");
    QPainterPath hand;
    for (auto part = limb + 1; part != arm.end(); ++part)
        if (part->colour != bone)
            hand.addPath(part->path);
    QVERIFY2(!hand.isEmpty(), "no hand after the arm");
    const QRectF box = hand.boundingRect();
    QPainterPath sole;
    sole.addRect(box.left() - 1, box.bottom() - box.height() * 0.03, box.width() + 2, box.height() * 0.03 + 1);
    const qreal lowest = hand.intersected(sole).boundingRect().center().x();
    const qreal ahead = (lowest - arm_joints(*look, chest, swing).wrist.x()) / look->front_leg;
    QVERIFY2(ahead >= 0.05,
             qPrintable(u"the hand meets the ground %1 of the arm's length ahead of the wrist"_s.arg(ahead)));
}

#include "tst_species_figures.moc"
