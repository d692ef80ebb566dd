#include "Isolation.h"
#include "UiTests.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const IsolatedSettings settings;
    int failures = 0;
    for (const UiTestFactory& make : UiTestRegistry()) {
        const std::unique_ptr<QObject> test = make();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
