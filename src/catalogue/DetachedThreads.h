#pragma once

#include <functional>
#include <thread>

namespace catalogue {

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

} // namespace catalogue
