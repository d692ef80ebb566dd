#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

// Holds reads until the test lets them go: a stand-in for a device that does not answer.
// Reads of the names it holds (all names when it holds none in particular) wait in pass()
// until release(); the test learns when they wait through waitForWaiting, never by sleeping.
class ReadLatch {
public:
    ReadLatch() = default;
    explicit ReadLatch(std::set<QString> held) : held_(std::move(held)) {}

    // Called by a read: returns at once for a name not held, else once released.
    void pass(const QString& name) {
        std::unique_lock lock(mutex_);
        if (!held_.empty() && !held_.count(name))
            return;
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
        --waiting_;
        changed_.notify_all();
    }

    void release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

    // Whether at least `count` reads wait within the bound.
    bool waitForWaiting(int count, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, bound, [&] { return waiting_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::set<QString> held_;
    int waiting_ = 0;
    bool released_ = false;
};
