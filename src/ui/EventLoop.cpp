#include "ui/EventLoop.h"

#include "common/DetachedThreads.h"
#include "ui/LaunchThreads.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

namespace ui {

namespace {

// Long enough for a save and a start on slow storage (a save is about a dozen requests of
// the store's file system); a store that hangs does not keep the process past it.
constexpr std::chrono::seconds kLaunchBound{30};

} // namespace

int runUntilClosed() {
    return endRun(QApplication::exec());
}

int endRun(int status) {
    // The window is gone; a launch it started still saves the options and starts the game.
    const bool launchesOver = launchThreads::finish(kLaunchBound);
    if (!launchesOver || common::readingThreadsRunning() > 0) {
        std::fflush(nullptr);
        _exit(status);
    }
    return status;
}

} // namespace ui
