#pragma once

#include <functional>

namespace catalogue {

// Runs job on a thread that nobody waits for: a read that hangs on a file then holds up
// nothing but itself, and the program can end while it still waits. Whatever job needs
// must be its own (shared or copied), since whoever started it may be gone when it ends.
// Anything job throws is dropped; job reports its own failures. False when no thread could
// be started.
bool startDetached(std::function<void()> job);

// How many threads startDetached started are still running. The program's end must not
// run the destructors of what such a thread may still use, so it leaves at once instead.
int detachedThreadsRunning();

} // namespace catalogue
