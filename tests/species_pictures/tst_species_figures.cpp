#include "tools/pictures/body_builder.h"
#include "tools/pictures/species_looks.h"

#include <QTest>

#include <cmath>
#include <random>

using namespace brontolex::pictures;
using namespace Qt::StringLiterals;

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

QTEST_GUILESS_MAIN(TestSpeciesFigures)
#include "tst_species_figures.moc"
