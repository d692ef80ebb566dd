#include "ui/EventLoop.h"

#include "common/DetachedThreads.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

namespace ui {

int runUntilClosed() {
    return endRun(QApplication::exec());
}

int endRun(int status) {
    if (common::readingThreadsRunning() > 0) {
        std::fflush(nullptr);
        _exit(status);
    }
    return status;
}

} // namespace ui
