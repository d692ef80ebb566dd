#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// The window tests share one program (and one QApplication); each test class registers
// itself here, by a line of its own that CMake reads to give the class a test of its own:
// REGISTER_UI_TEST(TestSomething);
struct UiTestClass {
    const char* name;
    std::function<std::unique_ptr<QObject>()> make;
};

inline std::vector<UiTestClass>& UiTestRegistry() {
    static std::vector<UiTestClass> registry;
    return registry;
}

template <typename Test> struct UiTestRegistration {
    UiTestRegistration() {
        UiTestRegistry().push_back(
            {Test::staticMetaObject.className(), [] { return std::make_unique<Test>(); }});
    }
};

#define REGISTER_UI_TEST(Test) static const UiTestRegistration<Test> registration##Test
