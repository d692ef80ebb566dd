#pragma once

#include <QString>

// Peak resident memory (VmHWM) of this process so far, in KiB; -1 if unknown.
long PeakResidentKiB();

// The peaks of a window on a folder, in KiB: after start-up, and after one rescan as well
// (a rescan that takes more than a moment clears the list while it reads, so it does not
// hold the old and the new list at once). -1 where unknown.
struct WindowPeaks {
    long startUpKiB = -1;
    long rescanKiB = -1;
};

// Runs the peak helper (tebrix_bench_peak) on a folder in a process of its own, since a
// peak is a figure of a whole process.
WindowPeaks PeaksOfWindowOn(const QString& helper, const QString& folder);
