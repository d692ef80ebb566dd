#pragma once

namespace ui {

// Runs the application until its last window closes and returns the exit status. When a
// read is still waiting on the device by then, the process ends right there instead: such
// a read must neither hold the end up nor find what it uses destroyed. Nothing is written
// on the way out either way.
int runUntilClosed();

// The end of a run with status, by the same rule, where the loop has already ended.
int endRun(int status);

} // namespace ui
