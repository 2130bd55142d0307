// Which item each options list shows for a setting, and what an item sets.
#include <QTest>

#include "ui/option_lists.h"

using namespace orbelin;

// The tests run the mapping in both directions: IndicesOf turns a SettingsRecord into list
// positions, and SettingsOfIndices turns positions back into values.
class OptionListsTest : public QObject {
    Q_OBJECT

private slots:
    void valuesSelectTheirItems_data()
    {
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("bailout");
        QTest::addColumn<double>("zRatio");
        QTest::addColumn<int>("panStep");
        QTest::addColumn<int>("zoomFactor");
        // The order of this list must match the braced list built in the test function, because
        // the two lists are compared whole.
        QTest::addColumn<QList<int>>("indices");  // Iterations, Limit, Size1, Step1, Ratio1
        QTest::newRow("defaults") << 128 << 256 << 3.0 << 16 << 2 << QList<int>{2, 3, 2, 3, 0};
        // unity leaves 64 and 16: the limit list shows "32".
        QTest::newRow("after unity") << 64 << 16 << 3.0 << 16 << 2 << QList<int>{1, 0, 2, 3, 0};
        // Each value here is at the top of its list: 256 iterations is index 3, a 10.0 ratio is
        // index 9, a 32 step is index 4 and a factor of 16 is index 3.
        QTest::newRow("largest") << 256 << 256 << 10.0 << 32 << 16 << QList<int>{3, 3, 9, 4, 3};
        // Values between or beyond the items take the item the rule reaches, within the list.
        QTest::newRow("between") << 100 << 1000 << 2.5 << 6 << 3 << QList<int>{2, 3, 1, 1, 0};
        // Values below every item fall to the first item of each list, so every index is 0.
        QTest::newRow("outside") << 1 << 1 << 0.2 << 1 << 1 << QList<int>{0, 0, 0, 0, 0};
        // A NaN ratio still selects index 0 for Size1 and does not leave the list.
        QTest::newRow("not a number") << 32 << 32 << qQNaN() << 2 << 2 << QList<int>{0, 0, 0, 0, 0};
    }

    void valuesSelectTheirItems()
    {
        QFETCH(int, iterations);
        QFETCH(int, bailout);
        QFETCH(double, zRatio);
        QFETCH(int, panStep);
        QFETCH(int, zoomFactor);
        QFETCH(QList<int>, indices);
        SettingsRecord s;
        s.iterations = iterations;
        s.bailout = bailout;
        s.zRatio = zRatio;
        // The casts cannot lose data here, because no row has a step or factor above 32.
        s.panStep = static_cast<std::uint8_t>(panStep);
        s.zoomFactor = static_cast<std::uint8_t>(zoomFactor);
        const OptionIndices i = IndicesOf(s);
        // The extra parentheses stop QCOMPARE from splitting its arguments at the commas inside
        // the braced list.
        QCOMPARE((QList<int>{i.Iterations, i.Limit, i.Size1, i.Step1, i.Ratio1}), indices);
    }

    void itemsSetTheirValues()
    {
        OptionIndices i;
        i.Iterations = 3;
        i.Limit = 1;
        // Acc and Sty have no column in the table, so this test covers them by a round trip at the
        // end.
        i.Acc = 5;
        i.Sty = 4;
        i.Size1 = 9;
        i.Step1 = 4;
        i.Ratio1 = 3;
        const SettingsRecord s = SettingsOfIndices(i);
        QCOMPARE(s.iterations, 256);
        // Limit index 1 gives a bailout of 64, the item after the "32" that index 0 shows.
        QCOMPARE(s.bailout, 64);
        QCOMPARE(s.precisionStep, std::uint8_t{6});  // "10%" is step 6
        QCOMPARE(s.style, std::uint8_t{4});
        QCOMPARE(s.zRatio, 10.0);
        QCOMPARE(s.panStep, std::uint8_t{32});
        QCOMPARE(s.zoomFactor, std::uint8_t{16});
        // Mapping the values back must give the same Acc and Sty positions.
        const OptionIndices back = IndicesOf(s);
        QCOMPARE(back.Acc, 5);
        QCOMPARE(back.Sty, 4);
    }
};

QTEST_APPLESS_MAIN(OptionListsTest)
#include "option_lists_test.moc"
