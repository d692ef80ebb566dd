#include "catalogue/DetachedThreads.h"

#include <atomic>
#include <thread>

namespace catalogue {

namespace {

std::atomic<int> running{0};

} // namespace

bool startDetached(std::function<void()> job) {
    running.fetch_add(1);
    try {
        std::thread([job = std::move(job)] {
            try {
                job();
            } catch (...) {
                // Nothing here may end the program; the job tells its own failures.
            }
            running.fetch_sub(1);
        }).detach();
        return true;
    } catch (...) {
        // Out of threads or memory: the caller hears of it.
        running.fetch_sub(1);
        return false;
    }
}

int detachedThreadsRunning() {
    return running.load();
}

} // namespace catalogue
