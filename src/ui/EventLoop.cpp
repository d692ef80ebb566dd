#include "ui/EventLoop.h"

#include "common/DetachedThreads.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

namespace ui {

int runUntilClosed() {
    const int status = QApplication::exec();
    if (common::readingThreadsRunning() > 0) {
        std::fflush(nullptr);
        _exit(status);
    }
    return status;
}

} // namespace ui
