#include "ui/LaunchThreads.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace ui::launchThreads {

namespace {

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    bool ending = false;
};

// Never destroyed: a launch past the bound still reaches it while the process ends.
State& state() {
    static State* const shared = new State;
    return *shared;
}

void count(int change) {
    State& s = state();
    {
        const std::lock_guard lock(s.mutex);
        s.running += change;
    }
    s.changed.notify_all();
}

// Marks a message as over when the work that shows it is gone: run, or dropped unrun with
// the window.
class Dismissal {
public:
    explicit Dismissal(std::shared_ptr<bool> over) : over_(std::move(over)) {}
    ~Dismissal() {
        State& s = state();
        {
            const std::lock_guard lock(s.mutex);
            *over_ = true;
        }
        s.changed.notify_all();
    }
    Dismissal(const Dismissal&) = delete;
    Dismissal& operator=(const Dismissal&) = delete;

private:
    std::shared_ptr<bool> over_;
};

} // namespace

bool start(std::function<void()> job) {
    count(+1);
    try {
        std::thread([job = std::move(job)] {
            try {
                job();
            } catch (...) {
                // Nothing here may end the program; the launch tells its own failures.
            }
            count(-1);
        }).detach();
        return true;
    } catch (...) {
        count(-1);
        return false;
    }
}

void showAndWait(const ResultPost::Send& send, std::function<void()> show) {
    auto over = std::make_shared<bool>(false);
    send([show = std::move(show), dismissal = std::make_shared<Dismissal>(over)] { show(); });
    State& s = state();
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&] { return *over || s.ending; });
}

bool finish(std::chrono::milliseconds bound) {
    State& s = state();
    std::unique_lock lock(s.mutex);
    s.ending = true;
    s.changed.notify_all();
    return s.changed.wait_for(lock, bound, [&] { return s.running == 0; });
}

} // namespace ui::launchThreads
