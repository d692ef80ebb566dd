#include "ui/background/RunUntilClosed.h"

#include "common/BackgroundThreads.h"

#include <QApplication>

namespace ui {

int runUntilClosed() {
    return endRun(QApplication::exec());
}

int endRun(int status) {
    // The window is gone; a launch it started still saves the options and starts the game.
    return common::endProgram(status);
}

} // namespace ui
