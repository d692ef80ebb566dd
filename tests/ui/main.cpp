#include "Isolation.h"
#include "UiTests.h"

#include <QApplication>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <cstring>

// tst_ui [-class NAME] [Qt Test's arguments]: every registered class, or the one named,
// which is how CTest runs each class as a test of its own.

namespace {

// A class registered here but unknown to CMake would never run under CTest, and one CMake
// knows but gone from here would fail only as a missing class: both fail every run.
bool registryMatchesTheTests() {
    QStringList registered;
    for (const UiTestClass& test : UiTestRegistry())
        registered << QString::fromLatin1(test.name);
    const QStringList tests = QStringLiteral(TEBRIX_UI_TEST_CLASSES).split(',', Qt::SkipEmptyParts);
    const QSet<QString> registeredSet(registered.cbegin(), registered.cend());
    const QSet<QString> testSet(tests.cbegin(), tests.cend());
    if (registeredSet == testSet && registered.size() == tests.size())
        return true;
    std::fprintf(stderr,
                 "tst_ui: the registered classes (%s) are not the tests CMake made (%s): write "
                 "each registration as REGISTER_UI_TEST(Class); on a line of its own, and "
                 "configure again\n",
                 qPrintable(registered.join(", ")), qPrintable(tests.join(", ")));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!registryMatchesTheTests())
        return 1;

    std::vector<char*> arguments(argv, argv + argc);
    const char* only = nullptr;
    if (argc >= 3 && std::strcmp(argv[1], "-class") == 0) {
        only = argv[2];
        arguments.erase(arguments.begin() + 1, arguments.begin() + 3);
    }

    const IsolatedSettings settings;
    int failures = 0;
    bool found = false;
    for (const UiTestClass& test : UiTestRegistry()) {
        if (only && std::strcmp(test.name, only) != 0)
            continue;
        found = true;
        const std::unique_ptr<QObject> object = test.make();
        failures += QTest::qExec(object.get(), int(arguments.size()), arguments.data());
    }
    if (only && !found) {
        std::fprintf(stderr, "tst_ui: no test class %s\n", only);
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
