// SPDX-License-Identifier: GPL-3.0-or-later
// The generators' one source of chance. Its numbers are pinned here, so a
// picture or sound can only change when its drawing changes, never because
// another compiler or standard library builds the generator.
#include "tools/drawing/seeded_random.h"

#include <QTest>

#include <cstdint>
#include <vector>

using brontolex::SeededRandom;

Q_DECLARE_METATYPE(std::vector<std::uint64_t>)

class TestSeededRandom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void raw_sequence_data();
    void raw_sequence();
    void numbers_drawn_from_the_sequence();
    void whole_numbers_stay_below_their_bound();
};

void TestSeededRandom::raw_sequence_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<std::vector<std::uint64_t>>("expected");
    // SplitMix64's published first outputs for seed 0.
    QTest::newRow("seed 0") << QByteArray() << quint64(0)
                            << std::vector<std::uint64_t>{0xe220a8397b1dcdafull, 0x6e789e6aa1b965f4ull,
                                                          0x06c45d188009454full};
    // A picture's chance seeded from its file name (FNV-1a, 64 bits).
    QTest::newRow("tyranno.bmp") << QByteArray("tyranno.bmp") << quint64(0xbd23dc273c3ce605ull)
                                 << std::vector<std::uint64_t>{0xc7c12dedb4daa207ull, 0xef514ee51a0e0ee9ull};
}

void TestSeededRandom::raw_sequence()
{
    QFETCH(QByteArray, name);
    QFETCH(quint64, seed);
    QFETCH(std::vector<std::uint64_t>, expected);
    SeededRandom random(seed);
    SeededRandom named = SeededRandom::for_name(std::string_view(name.constData(), name.size()));
    for (const std::uint64_t value : expected) {
        QCOMPARE(random.next(), value);
        if (!name.isEmpty())
            QCOMPARE(named.next(), value);
    }
}

void TestSeededRandom::numbers_drawn_from_the_sequence()
{
    SeededRandom uniform(7);
    QCOMPARE(uniform.uniform(), 0.3898297483912715);
    QCOMPARE(uniform.uniform(), 0.01678829452815611);
    QCOMPARE(uniform.uniform(), 0.9007606806068834);

    SeededRandom between(7);
    QCOMPARE(between.between(2, 5), 3.1694892451738146);

    SeededRandom below(7);
    const std::vector<std::uint32_t> digits{3, 0, 9, 5, 4, 2, 4, 3};
    for (const std::uint32_t digit : digits)
        QCOMPARE(below.below(10), digit);
}

void TestSeededRandom::whole_numbers_stay_below_their_bound()
{
    SeededRandom random(0x5eed);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 3000; ++i) {
        const std::uint32_t value = random.below(3);
        QVERIFY(value < 3);
        ++seen[value];
        const double unit = random.uniform();
        QVERIFY(unit >= 0.0 && unit < 1.0);
    }
    // Each of the three comes up about a third of the time.
    for (const int count : seen)
        QVERIFY2(count > 900 && count < 1100, qPrintable(QString::number(count)));
}

QTEST_APPLESS_MAIN(TestSeededRandom)
#include "tst_seeded_random.moc"
