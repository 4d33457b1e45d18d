// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/drawing/drawing_kit.h"

#include <QTest>

#include <vector>

using brontolex::pictures::Knot;
using brontolex::pictures::make_tube;

Q_DECLARE_METATYPE(std::vector<Knot>)

// Every body, neck, tail and leg is one tube, so a fault in its outline shows
// in every picture as a notch in a back or a gap in a leg.
class TestTubeOutline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void covers_its_whole_width_data();
    void covers_its_whole_width();
};

void TestTubeOutline::covers_its_whole_width_data()
{
    QTest::addColumn<std::vector<Knot>>("knots");
    QTest::addColumn<qreal>("fluff");
    QTest::newRow("straight") << std::vector<Knot>{{{0, 0}, 5, 5}, {{20, 0}, 5, 5}, {{40, 0}, 3, 3}} << 0.0;
    // A long, deep back followed by a short neck turning steeply up: the top
    // edge lies on the inside of a bend tighter than the body is deep.
    QTest::newRow("short neck after long back") << std::vector<Knot>{{{0, -40}, 13, 14},
                                                                     {{16, -43}, 14, 17},
                                                                     {{32, -49}, 12, 13},
                                                                     {{36, -55}, 6, 6},
                                                                     {{42, -59}, 5, 5}}
                                                << 0.0;
    QTest::newRow("hairpin") << std::vector<Knot>{{{0, 0}, 6, 6}, {{20, 0}, 6, 6}, {{22, -8}, 6, 6}, {{4, -10}, 4, 4}}
                             << 0.0;
    QTest::newRow("feathered bend")
        << std::vector<Knot>{{{0, -40}, 13, 14}, {{16, -43}, 14, 17}, {{32, -49}, 12, 13}, {{36, -55}, 6, 6}} << 2.0;
}

void TestTubeOutline::covers_its_whole_width()
{
    QFETCH(std::vector<Knot>, knots);
    QFETCH(qreal, fluff);
    const auto tube = make_tube(knots, fluff);
    QVERIFY(!tube.spine.empty());
    for (size_t i = 0; i < tube.spine.size(); ++i) {
        const auto &p = tube.spine[i];
        for (const QPointF edge : {p.at + p.up * p.top * 0.95, p.at - p.up * p.bottom * 0.95, p.at})
            QVERIFY2(tube.outline.contains(edge),
                     qPrintable(QStringLiteral("step %1: (%2, %3) left out").arg(i).arg(edge.x()).arg(edge.y())));
    }
}

QTEST_GUILESS_MAIN(TestTubeOutline)
#include "tst_tube_outline.moc"
