#pragma once

namespace ui {

// Runs the application until its last window closes and returns the exit status, or ends the
// process there, by the program's rule for its end (common::endProgram): a launch of Play
// still going is waited for, up to a bound, so that its save and its start are not lost, and
// a read still waiting on the device is not.
int runUntilClosed();

// The end of a run with status, by the same rule, where the loop has already ended.
int endRun(int status);

} // namespace ui
