#pragma once

#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>

// Ends the test program when a step runs past its deadline, so that a step that must never
// block fails the run instead of holding up CTest. It guards against hangs only: the
// deadline is many times what the step takes.
class Deadline {
public:
    explicit Deadline(unsigned seconds) {
        const char* tag = QTest::currentDataTag();
        const int length =
            std::snprintf(message_, sizeof message_, "FAIL!  : %s(%s) ran past its %u s deadline\n",
                          QTest::currentTestFunction(), tag ? tag : "", seconds);
        length_ = std::min<size_t>(length, sizeof message_ - 1);
        std::signal(SIGALRM, &Deadline::expire);
        alarm(seconds);
    }
    ~Deadline() { alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    static void expire(int) {
        // Only calls that are safe in a signal handler.
        const ssize_t written = write(STDERR_FILENO, message_, length_);
        static_cast<void>(written);
        _exit(1);
    }

    static inline char message_[256] = {};
    static inline size_t length_ = 0;
};
