#include "common/DetachedThreads.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace common {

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

struct JobThread::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::function<void()>> waiting; // guarded by mutex, as are the two below
    bool running = false;
    bool closed = false;
};

JobThread::~JobThread() {
    if (!thread_.joinable())
        return;
    bool busy = false;
    {
        const std::lock_guard lock(queue_->mutex);
        queue_->closed = true;
        busy = queue_->running;
        queue_->changed.notify_all();
    }
    // An idle thread ends at once; one in a job may hang on a file, and is left to it.
    if (busy)
        thread_.detach();
    else
        thread_.join();
}

bool JobThread::run(std::function<void()> job) {
    try {
        if (!thread_.joinable()) {
            queue_ = std::make_shared<Queue>();
            thread_ = std::thread(&JobThread::serve, queue_);
        }
        const std::lock_guard lock(queue_->mutex);
        queue_->waiting = std::move(job);
        queue_->changed.notify_all();
        return true;
    } catch (...) {
        // Out of threads or memory: the caller hears of it.
        return false;
    }
}

void JobThread::serve(const std::shared_ptr<Queue>& queue) {
    std::unique_lock lock(queue->mutex);
    for (;;) {
        queue->changed.wait(lock, [&] { return queue->closed || queue->waiting; });
        if (queue->closed)
            return;
        const std::function<void()> job = *std::exchange(queue->waiting, std::nullopt);
        queue->running = true;
        running.fetch_add(1);
        lock.unlock();
        try {
            job();
        } catch (...) {
            // Nothing here may end the program; the job tells its own failures.
        }
        running.fetch_sub(1);
        lock.lock();
        queue->running = false;
    }
}

} // namespace common
