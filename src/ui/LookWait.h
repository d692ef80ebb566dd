#pragma once

#include <QString>

#include <functional>

namespace ui {

// Shows a small window that says `shown` is being opened, until answered() is true or the
// user closes the window. For a look at a path on the command line that runs on a thread
// of its own and has not answered quickly: on a share that hangs, stat and realpath may
// never return. True when the look answered; false when the user closed the window first.
bool waitForLook(const std::function<bool()>& answered, const QString& shown);

} // namespace ui
