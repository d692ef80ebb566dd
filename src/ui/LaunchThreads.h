#pragma once

#include "ui/ResultPost.h"

#include <chrono>
#include <functional>

namespace ui::launchThreads {

// Play's launches run on threads of their own, counted apart from the reading threads: a
// launch saves the options and starts the game the user asked for, so the program's end waits
// for it, where a read that hangs is left behind.

// Starts job on a thread of its own, counted until job returns. Anything job throws is
// dropped. False when no thread could be started.
bool start(std::function<void()> job);

// Runs show on the window's thread through send and returns once it has run: once the
// message it shows is dismissed. At once when the window is gone, and when the program is
// ending (see finish), since no one is left to dismiss it.
void showAndWait(const ResultPost::Send& send, std::function<void()> show);

// The program's end: from now on launches show no messages. Waits until every launch is
// over, or bound has passed; false when some are still running then.
bool finish(std::chrono::milliseconds bound);

} // namespace ui::launchThreads
