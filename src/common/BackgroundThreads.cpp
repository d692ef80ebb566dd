#include "common/BackgroundThreads.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace common {

namespace {

// What the end looks at. Never destroyed: a thread left behind still reaches it while the
// process ends.
struct State {
    std::mutex mutex;
    std::condition_variable changed;
    int reads = 0;
    int waitedFor = 0;
    bool ending = false;
};

State& state() {
    static State* const shared = new State;
    return *shared;
}

void count(int State::*counter, int change) {
    State& s = state();
    {
        const std::lock_guard lock(s.mutex);
        s.*counter += change;
    }
    s.changed.notify_all();
}

// Runs job, counted in counter while it runs. Nothing it throws may end the program; each job
// tells its own failures.
void runCounted(int State::*counter, const std::function<void()>& job) {
    try {
        job();
    } catch (...) {
    }
    count(counter, -1);
}

std::thread startCounted(int State::*counter, std::function<void()> job) {
    count(counter, +1);
    try {
        return std::thread([counter, job = std::move(job)] { runCounted(counter, job); });
    } catch (...) {
        count(counter, -1);
        throw;
    }
}

bool startDetachedCounted(int State::*counter, std::function<void()> job) {
    try {
        startCounted(counter, std::move(job)).detach();
        return true;
    } catch (...) {
        // Out of threads or memory: the caller hears of it.
        return false;
    }
}

} // namespace

std::thread startRead(std::function<void()> job) {
    return startCounted(&State::reads, std::move(job));
}

bool startDetachedRead(std::function<void()> job) {
    return startDetachedCounted(&State::reads, std::move(job));
}

bool startDetachedWatch(std::function<void()> job) {
    try {
        std::thread(std::move(job)).detach();
        return true;
    } catch (...) {
        return false; // out of threads or memory: the caller hears of it
    }
}

int readingThreadsRunning() {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    return s.reads;
}

struct JobThread::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> waiting; // guarded by mutex, as are the two below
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
        queue_->waiting.push_back(std::move(job));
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
        queue->changed.wait(lock, [&] { return queue->closed || !queue->waiting.empty(); });
        if (queue->closed)
            return;
        const std::function<void()> job = std::move(queue->waiting.front());
        queue->waiting.pop_front();
        queue->running = true;
        count(&State::reads, +1);
        lock.unlock();
        runCounted(&State::reads, job);
        lock.lock();
        queue->running = false;
    }
}

bool startWaitedFor(std::function<void()> job) {
    return startDetachedCounted(&State::waitedFor, std::move(job));
}

class Answer {
public:
    explicit Answer(std::shared_ptr<bool> in) : in_(std::move(in)) {}
    ~Answer() {
        State& s = state();
        {
            const std::lock_guard lock(s.mutex);
            *in_ = true;
        }
        s.changed.notify_all();
    }
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;

private:
    std::shared_ptr<bool> in_;
};

void waitForAnswer(const std::function<void(std::shared_ptr<Answer>)>& ask) {
    auto in = std::make_shared<bool>(false);
    ask(std::make_shared<Answer>(in));
    State& s = state();
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&] { return *in || s.ending; });
}

void runSideBySide(int parts, const std::function<void(int part)>& part) {
    std::vector<std::jthread> helpers; // joined when it goes
    int next = 1;
    try {
        for (; next < parts; ++next)
            helpers.emplace_back(part, next);
    } catch (const std::system_error&) {
        // No thread to be had: the parts left run here.
    }
    for (; next < parts; ++next)
        part(next);
    if (parts > 0)
        part(0);
}

int endProgram(int status) {
    State& s = state();
    std::unique_lock lock(s.mutex);
    s.ending = true;
    s.changed.notify_all();
    const bool waitedForOver = s.changed.wait_for(lock, kEndWait, [&] { return s.waitedFor == 0; });
    if (!waitedForOver || s.reads > 0) {
        std::fflush(nullptr);
        _exit(status);
    }
    return status;
}

} // namespace common
