#pragma once

#include "PeakMemory.h"

#include <cstdio>
#include <map>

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
    double selectMs = 0;
    double select99Ms = 0;
    double selectMaxMs = 0;
    WindowPeaks peaks;
};

// By image count; the benchmarks fill it in as they finish.
std::map<int, SizeFigures>& Figures();

// The tables: times with their ratios, then memory beside the empty window's.
void PrintSummary(std::FILE* out, const WindowPeaks& empty);
