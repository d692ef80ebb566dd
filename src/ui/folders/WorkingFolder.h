#pragma once

#include <QString>

#include <functional>

namespace ui {

// Runs `work` with `folder` as the process's working folder, then goes back to the one
// before. What `work` starts (the desktop's opener, through QDesktopServices) inherits the
// folder. Where the folder cannot be entered, `work` runs where the process is.
void runInFolder(const QString& folder, const std::function<void()>& work);

} // namespace ui
