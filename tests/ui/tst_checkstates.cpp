/*
 * Checks that values 0, 1 and 2 map to Unchecked, Checked and PartiallyChecked, with each data row
 * run through both conversions.
 */
#include "UiTests.h"
#include "ui/controls/CheckStates.h"

#include <QTest>

using namespace ui;

class TestCheckStates : public QObject {
    Q_OBJECT

private slots:
    void mappingBothWays_data();
    void mappingBothWays();
};

void TestCheckStates::mappingBothWays_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<Qt::CheckState>("state");
    QTest::newRow("clear") << 0 << Qt::Unchecked;
    QTest::newRow("checked") << 1 << Qt::Checked;
    QTest::newRow("greyed") << 2 << Qt::PartiallyChecked;
}

void TestCheckStates::mappingBothWays() {
    QFETCH(int, value);
    QFETCH(Qt::CheckState, state);
    QCOMPARE(checkStateFromValue(value), state);
    // The reverse conversion must give back the same number, so these three values round-trip.
    QCOMPARE(checkValueFromState(state), value);
}

REGISTER_UI_TEST(TestCheckStates);
#include "tst_checkstates.moc"
