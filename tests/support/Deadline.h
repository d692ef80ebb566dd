#pragma once

#include <QTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

// Ends the test program when a step runs past its deadline, so that a step that must never
// block fails the run instead of holding up CTest. It guards against hangs only: the
// deadline is many times what the step takes.
class Deadline {
public:
    explicit Deadline(unsigned seconds) {
        std::snprintf(message_, sizeof message_, "FAIL!  : %s() ran past its %u s deadline\n",
                      QTest::currentTestFunction(), seconds);
        std::signal(SIGALRM, &Deadline::expire);
        alarm(seconds);
    }
    ~Deadline() { alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    static void expire(int) {
        // Only calls that are safe in a signal handler.
        const ssize_t written = write(STDERR_FILENO, message_, strlen(message_));
        static_cast<void>(written);
        _exit(1);
    }

    static inline char message_[256] = {};
};
