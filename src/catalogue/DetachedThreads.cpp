#include "catalogue/DetachedThreads.h"

#include <atomic>

namespace catalogue {

namespace {

std::atomic<int> running{0};

} // namespace

std::thread startReadingThread(std::function<void()> job) {
    running.fetch_add(1);
    try {
        return std::thread([job = std::move(job)] {
            try {
                job();
            } catch (...) {
                // Nothing here may end the program; the job tells its own failures.
            }
            running.fetch_sub(1);
        });
    } catch (...) {
        running.fetch_sub(1);
        throw;
    }
}

bool startDetached(std::function<void()> job) {
    try {
        startReadingThread(std::move(job)).detach();
        return true;
    } catch (...) {
        // Out of threads or memory: the caller hears of it.
        return false;
    }
}

int readingThreadsRunning() {
    return running.load();
}

} // namespace catalogue
