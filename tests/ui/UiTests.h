#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// The window tests share one program (and one QApplication); each test class registers
// itself here and main runs them all.
using UiTestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<UiTestFactory>& UiTestRegistry() {
    static std::vector<UiTestFactory> registry;
    return registry;
}

template <typename Test> struct UiTestRegistration {
    UiTestRegistration() {
        UiTestRegistry().push_back([] { return std::make_unique<Test>(); });
    }
};

#define REGISTER_UI_TEST(Test) static const UiTestRegistration<Test> registration##Test
