#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// Every thread the launcher starts starts here, and the program's end is decided here.
//
// What runs where
//   The window's thread runs the widgets and never makes a call that can wait on a file
//   system; what a background thread finds comes back to it as a queued call
//   (ui::ResultsToWindow).
//   Reads, which may wait on storage for good, and are left behind when they do:
//     - the game list: ui::FolderReads starts catalogue::readGameList on a detached read,
//       which starts the folder's readers as joinable reads (catalogue/GameList.cpp) and
//       joins those that return, leaving those that hang on a file;
//     - the selection's flags: one JobThread in ui::FolderReads, one read after another;
//     - the stored options: ui::StoredOptionsLoader, a detached read;
//     - the look at a folder, for every way one arrives: ui::FolderLook, a detached read;
//     - the images a folder's watch names: catalogue::FolderWatch, a read it waits for.
//   Work on a big list that waits on nothing but the processor, done as a detached read so
//   that the window answers meanwhile: the find index (ui::GameFinder), a merge of the
//   folder's changes worked out (ui::FolderFollow) and an old list let go (ui::ListMerge).
//   Watches, neither counted nor waited for: the folder's changes (catalogue::FolderWatch).
//   Work the end waits for, up to kEndWait, as it must not be lost:
//     - Play's launch (ui::BackgroundLaunch): the options' save, the image's check and the
//       game's start; a message it shows waits for the user's answer (waitForAnswer);
//     - the remembered folder's write (ui::rememberShown).
//   Work split over the cores and joined before it returns, waiting on nothing but the
//   processor: the sort of a big list (catalogue/GameSort.cpp, runSideBySide).
//   Not threads, and not waited for: the started game and the keeper of its output are
//   processes of their own that outlive the launcher (launch/StartedProgram.h).
//
// What the end waits for (endProgram)
//   Once the last window has closed, no job waits for an answer any more, and the end waits
//   up to kEndWait for the work it waits for. When some of it still runs then, or a read
//   still waits on storage, the process ends right there: such a thread must neither hold
//   the end up nor find what it uses destroyed by the destructors of statics and of main's
//   objects. Otherwise main returns as any program does.
//
// No QThreadPool, nor QtConcurrent on it: a read that hangs on a file would hold a pool
// thread for good, and a few of them the whole pool, so that every later read waits behind
// them; and its global pool waits for its threads when the program ends. Each job here has a
// thread of its own (or, for the selection's flags, one thread of its own kind).

namespace common {

// Long enough for a save and a start on slow storage (a save is about a dozen requests of the
// store's file system); a store that hangs does not keep the process past it.
inline constexpr std::chrono::seconds kEndWait{30};

// ---- Reads: left behind when they hang ----

// Starts job on a thread of its own, counted by readingThreadsRunning until job has returned.
// The caller joins the thread once job has returned, or detaches it when job hangs on a file.
// Anything job throws is dropped; job reports its own failures. Throws std::system_error when
// no thread can be started.
std::thread startRead(std::function<void()> job);

// Starts job on a read thread that nobody waits for: a read that hangs on a file then holds
// up nothing but itself, and the program can end while it still waits. Whatever job needs
// must be its own (shared or copied), since whoever started it may be gone when it ends.
// False when no thread could be started.
bool startDetachedRead(std::function<void()> job);

// How many reads are still running.
int readingThreadsRunning();

// ---- Watches: neither counted nor waited for ----

// Starts job on a thread that waits on the kernel's notifications (a folder's changes) for
// as long as it is wanted, and on storage only through reads of its own: the program's end
// neither waits for it nor counts it. Whatever job needs must be its own. False when no
// thread could be started.
bool startDetachedWatch(std::function<void()> job);

// One long-lived read thread that runs the jobs given to it one after another, in turn, so a
// stream of small reads (a selection's flags) starts no thread of its own each. Only while a
// job runs does the thread count in readingThreadsRunning. When this goes, an idle thread
// ends with it, and jobs not yet begun are dropped; one whose job hangs is left behind with
// the job.
class JobThread {
public:
    JobThread() = default;
    ~JobThread();
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    // Runs job on the thread, started with the first job, after the jobs given before it.
    // False when no thread could be started, or memory was short; job does not run then.
    bool run(std::function<void()> job);

private:
    struct Queue;
    static void serve(const std::shared_ptr<Queue>& queue);

    std::shared_ptr<Queue> queue_;
    std::thread thread_;
};

// ---- Work the end waits for ----

// Starts job on a thread of its own, which the program's end waits for up to kEndWait.
// Anything job throws is dropped. False when no thread could be started.
bool startWaitedFor(std::function<void()> job);

// Held by whoever is to answer a job that waits for an answer; the answer is in when the last
// copy of it is gone, whether the question was answered or dropped unasked.
class Answer;

// From work the end waits for: hands ask an Answer to pass on (to the window's thread, which
// shows a message) and returns once the answer is in, or at once when the program's end has
// begun, since no one is left to answer.
void waitForAnswer(const std::function<void(std::shared_ptr<Answer>)>& ask);

// ---- Work split over the cores ----

// Runs part(0) to part(parts - 1) side by side and returns when all are done: part 0 on the
// calling thread, the others on threads of their own, or here as well where no thread can be
// had.
void runSideBySide(int parts, const std::function<void(int part)>& part);

// ---- The end ----

// The program's end with status, by the rule above: returns status, or ends the process.
int endProgram(int status);

} // namespace common
