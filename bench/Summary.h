#pragma once

#include "PeakMemory.h"

#include <cstdio>
#include <map>
#include <vector>

// The selection's times, in milliseconds, with the busy processes that loaded the machine
// meanwhile (none on a quiet machine).
struct SelectionFigures {
    int busyProcesses = 0;
    double medianMs = 0;
    double p99Ms = 0;
    double maxMs = 0;
};

// What the benchmarks found for one folder size, gathered for the closing tables. Every
// ratio divides by a floor timed in the same benchmark, turn about with the step, so load
// from elsewhere on the machine falls on both alike. Times are medians, in milliseconds;
// ratios are medians of the ratios of each run.
struct SizeFigures {
    double refillFloorMs = 0;
    double refillMs = 0;
    double refillPaintMs = 0; // the paint after a refill, not part of it
    double refillRatio = 0;
    double startUpFloorMs = 0;
    double emptyStartUpMs = 0;
    double startUpMs = 0;
    double startUpRatio = 0;
    double startUpParallelFloorMs = 0; // the floor on `readers` threads
    double startUpParallelRatio = 0;   // start-up / (parallel floor + empty start-up)
    int readers = 0;
    double floorCpuMs = 0;         // processor time of the floor, one image at a time
    double parallelFloorCpuMs = 0; // and of the floor on `readers` threads
    double startUpCpuMs = 0;       // processor time of the start-up over the empty one's
    double cpuRatio = 0;
    // The kernel's own batched reads (BatchedFloorLoop): the processor time on one ring, and
    // the time on one ring per core (`readers` of them), with the start-up beside each.
    double ringFloorCpuMs = 0;
    double ringCpuRatio = 0; // start-up processor time over the empty one's / ringFloorCpuMs
    double coreRingsFloorMs = 0;
    double coreRingsRatio = 0; // start-up / (coreRingsFloorMs + empty start-up)
    SelectionFigures select;
    SelectionFigures loadedSelect;
    WindowPeaks peaks;
};

// By image count; the benchmarks fill it in as they finish.
std::map<int, SizeFigures>& Figures();

// What a slow-storage benchmark found: the window on a folder behind a file system that
// waits in every request, beside the same reads one image at a time (and many at a time,
// where the mount serves many) on that file system, timed turn about with it. Times from
// the making of the window; each ratio sets what the images add to the list's drawing
// (drawn less the empty folder's drawn) beside a floor. Stalls and closes are the worst run.
struct SlowStorageFigures {
    int images = 0;
    int delayUs = 0;     // the wait in each request
    bool serial = false; // the mount serves one request at a time
    int readers = 0;     // the parallel floor's threads
    double floorMs = 0;
    double parallelFloorMs = 0;
    double emptyAppearMs = 0;
    double appearMs = 0;
    double emptyDrawnMs = 0;
    double drawnMs = 0;
    double stallMs = 0;
    double rescanMs = 0;
    double rescanStallMs = 0;
    double closeMs = 0;
    double parallelRatio = 0;
    double ratio = 0;
};

// One per slow-storage benchmark that ran.
std::vector<SlowStorageFigures>& SlowStorage();

// The tables of what ran: times with their ratios, memory beside the empty window's, and
// the slow-storage start-up.
void PrintSummary(std::FILE* out, const WindowPeaks& empty);
