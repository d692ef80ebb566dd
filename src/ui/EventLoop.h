#pragma once

namespace ui {

// Runs the application until its last window closes and returns the exit status. A launch
// of Play still going then is waited for, up to a bound, so that its save and its start are
// not lost. When a read is still waiting on the device by then, or a launch past the bound,
// the process ends right there instead: such a thread must neither hold the end up nor find
// what it uses destroyed.
int runUntilClosed();

// The end of a run with status, by the same rule, where the loop has already ended.
int endRun(int status);

} // namespace ui
