#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace common {

// Threads that may wait on storage for good (a folder's reads, a game's start from a share
// that hangs), in one place so the program's end knows whether any still run.

// Starts job on a thread that reads from storage, counted by readingThreadsRunning until
// job has returned. The caller joins the thread, or leaves it to run when it hangs on a file.
// Anything job throws is dropped; job reports its own failures. Throws std::system_error
// when no thread can be started.
std::thread startReadingThread(std::function<void()> job);

// Starts job on a reading thread that nobody waits for: a read that hangs on a file then
// holds up nothing but itself, and the program can end while it still waits. Whatever job
// needs must be its own (shared or copied), since whoever started it may be gone when it
// ends. False when no thread could be started.
bool startDetached(std::function<void()> job);

// How many reading threads are still running. The program's end must not run the
// destructors of what such a thread may still use, so it leaves at once instead.
int readingThreadsRunning();

// One long-lived thread that runs the jobs given to it one after another, so a stream of
// small reads (a selection's flags) starts no thread of its own each. Its caller gives it the
// next job only once the last has reported back, and decides which job that is: a job given
// while another runs waits for it. Only while a job
// runs does the thread count in readingThreadsRunning. When this goes, an idle thread ends
// with it; one whose job hangs is left behind with the job.
class JobThread {
public:
    JobThread() = default;
    ~JobThread();
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    // Runs job on the thread, started with the first job. False when no thread could be
    // started, or memory was short; job does not run then.
    bool run(std::function<void()> job);

private:
    struct Queue;
    static void serve(const std::shared_ptr<Queue>& queue);

    std::shared_ptr<Queue> queue_;
    std::thread thread_;
};

} // namespace common
