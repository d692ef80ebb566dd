/*
 * Keeps the figures the benchmarks gather in two function-local statics and prints them as closing
 * tables. PrintSummary prints the times and memory tables only when some size figures exist, and
 * the slow-storage table only when a slow run was recorded. It then prints the find and follow
 * figures, and last the targets, each ratio beside its floor. Figures() is a map keyed by image
 * count, so every table lists sizes in ascending order.
 */
#include "Summary.h"

#include "FindBenchmark.h"
#include "FollowBenchmark.h"

#include <QFile>

namespace {

double MiB(long kib) {
    // Example: 51200 KiB is 50.0 MiB.
    return kib / 1024.0;
}

void PrintTimes(std::FILE* out) {
    std::fprintf(out, "\nTimes in ms, medians of the runs (selection: also the 99th percentile "
                      "and the worst,\nquiet and, under \"loaded\", with a busy process on every "
                      "core and one more).\nEach ratio is the median of the per-run ratios: "
                      "refill / floor, start-up / (floor + empty start-up).\n");
    // The column widths here match the row format below, so headings line up with figures.
    std::fprintf(out, "%7s | %7s %7s %5s %6s | %7s %6s %8s %5s | %7s %7s %7s | %7s %7s %7s\n",
                 "images", "floor", "refill", "ratio", "paint", "floor", "empty", "start-up",
                 "ratio", "select", "p99", "max", "loaded", "p99", "max");
    // One row per size in ascending count. Figures that no benchmark filled for that size print as
    // 0.
    for (const auto& [count, f] : Figures()) {
        std::fprintf(out,
                     "%7d | %7.1f %7.1f %5.2f %6.2f | %7.1f %6.2f %8.1f %5.2f | %7.3f %7.3f %7.3f "
                     "| %7.3f %7.3f %7.3f\n",
                     count, f.refillFloorMs, f.refillMs, f.refillRatio, f.refillPaintMs,
                     f.startUpFloorMs, f.emptyStartUpMs, f.startUpMs, f.startUpRatio,
                     f.select.medianMs, f.select.p99Ms, f.select.maxMs, f.loadedSelect.medianMs,
                     f.loadedSelect.p99Ms, f.loadedSelect.maxMs);
    }
}

void PrintMemory(std::FILE* out, const WindowPeaks& empty) {
    std::fprintf(out, "\nPeak resident memory in MiB, and what the list adds to the empty "
                      "window's\n");
    std::fprintf(out, "%7s | %8s %10s | %8s %10s\n", "images", "start-up", "over empty", "rescan",
                 "over empty");
    // The empty window is the baseline row, so its over-empty columns are left blank.
    std::fprintf(out, "%7d | %8.1f %10s | %8.1f %10s\n", 0, MiB(empty.startUpKiB), "",
                 MiB(empty.rescanKiB), "");
    for (const auto& [count, f] : Figures()) {
        // Example: a start-up peak of 153600 KiB over an empty one of 102400 KiB prints 150.0 and
        // 50.0.
        std::fprintf(out, "%7d | %8.1f %10.1f | %8.1f %10.1f\n", count, MiB(f.peaks.startUpKiB),
                     MiB(f.peaks.startUpKiB - empty.startUpKiB), MiB(f.peaks.rescanKiB),
                     MiB(f.peaks.rescanKiB - empty.rescanKiB));
    }
}

void PrintSlowStorage(std::FILE* out, const std::vector<SlowStorageFigures>& runs) {
    std::fprintf(out,
                 "\nSlow storage: the window on a folder behind a file system that waits in every\n"
                 "request, serving one request at a time or many. Times in ms from the making of\n"
                 "the window, medians of the runs; stalls (the longest gap between ticks of a\n"
                 "10 ms timer) and close (request to process end) are the worst run. Each ratio\n"
                 "is the median of the per-run (drawn - empty drawn) / floor, the floor reading\n"
                 "one image at a time or %d at a time.\n",
                 runs.front().readers);
    std::fprintf(out, "%7s %6s %6s | %8s %8s | %6s %6s %6s %7s | %6s %6s | %6s %7s %6s | %6s\n",
                 "images", "wait", "serves", "floor", "floor", "empty", "window", "empty", "list",
                 "ratio", "ratio", "stall", "rescan", "stall", "close");
    std::fprintf(out, "%7s %6s %6s | %8s %8s | %6s %6s %6s %7s | %6s %6s | %6s %7s %6s | %6s\n", "",
                 "us", "", "one", "parallel", "shown", "shown", "drawn", "drawn", "one", "paral.",
                 "", "drawn", "", "");
    for (const SlowStorageFigures& f : runs) {
        std::fprintf(out,
                     "%7d %6d %6s | %8.1f %8.1f | %6.1f %6.1f %6.1f %7.1f | %6.2f %6.2f | %6.1f "
                     "%7.1f %6.1f | %6.1f\n",
                     f.images, f.delayUs, f.serial ? "one" : "many", f.floorMs, f.parallelFloorMs,
                     f.emptyAppearMs, f.appearMs, f.emptyDrawnMs, f.drawnMs, f.ratio,
                     f.parallelRatio, f.stallMs, f.rescanMs, f.rescanStallMs, f.closeMs);
    }
}

// Quiet and loaded side by side: the target holds for both.
void PrintSelectionTarget(std::FILE* out, int count, const SizeFigures& f) {
    // A p99 of zero or less means that selection was not timed, so a size with neither prints no
    // line.
    if (f.select.p99Ms <= 0 && f.loadedSelect.p99Ms <= 0)
        return;
    std::fprintf(out, "%7d images: selection p99", count);
    if (f.select.p99Ms > 0)
        std::fprintf(out, " %.3f ms quiet", f.select.p99Ms);
    if (f.loadedSelect.p99Ms > 0)
        std::fprintf(out, "%s%.3f ms with %d busy processes", f.select.p99Ms > 0 ? ", " : " ",
                     f.loadedSelect.p99Ms, f.loadedSelect.busyProcesses);
    std::fprintf(out, " (under 1 ms)\n");
}

void PrintWarmTargets(std::FILE* out) {
    for (const auto& [count, f] : Figures()) {
        // readers stays 0 unless the warm start-up benchmark filled this size. Sizes without it
        // print only their selection line.
        if (f.readers > 0) {
            std::fprintf(out,
                         "%7d images, warm: processor time over the empty start-up %.1f ms / the "
                         "kernel's batched reads' on one ring, %.1f ms = %.2f (at most 1.25)\n",
                         count, f.startUpCpuMs, f.ringFloorCpuMs, f.ringCpuRatio);
            // The floors of the calls made one by one, for reference.
            std::fprintf(out,
                         "%7s (%.2f of the floor one at a time, %.1f ms; the floor on %d readers "
                         "took %.1f ms)\n",
                         "", f.cpuRatio, f.floorCpuMs, f.readers, f.parallelFloorCpuMs);
            std::fprintf(out,
                         "%7s list drawn %.1f ms / (the kernel's batched reads on %d rings, one "
                         "per core, %.1f ms + empty start-up %.1f ms) = %.2f (at most 1.20)\n",
                         "", f.startUpMs, f.readers, f.coreRingsFloorMs, f.emptyStartUpMs,
                         f.coreRingsRatio);
            std::fprintf(out, "%7s (%.2f of the floor on %d readers one call at a time, %.1f ms)\n",
                         "", f.startUpParallelRatio, f.readers, f.startUpParallelFloorMs);
        }
        PrintSelectionTarget(out, count, f);
    }
}

void PrintSlowTargets(std::FILE* out) {
    for (const SlowStorageFigures& f : SlowStorage()) {
        // A serial mount is judged against the floor read one image at a time. A parallel mount is
        // judged against the floor on readers threads, with a looser bound.
        if (f.serial)
            std::fprintf(out,
                         "%7d images, device at %d us: list drawn less the empty folder's / the "
                         "floor, one at a time, %.1f ms = %.2f (at most 1.05)\n",
                         f.images, f.delayUs, f.floorMs, f.ratio);
        else
            std::fprintf(out,
                         "%7d images, share at %d us: list drawn less the empty folder's / the "
                         "floor on %d threads, %.1f ms = %.2f (at most 1.10)\n",
                         f.images, f.delayUs, f.readers, f.parallelFloorMs, f.parallelRatio);
    }
}

// The targets, each beside the floor it is measured against, with the machine's load: the
// figures of a busy machine are noisy, its ratios less so.
void PrintTargets(std::FILE* out) {
    std::fprintf(out, "\nTargets, each a median of the per-run ratios to its floor:\n");
    PrintWarmTargets(out);
    PrintSlowTargets(out);
    // The file's single line already ends in a newline, so the format adds none. If the file
    // cannot be opened, the line is left out.
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::fprintf(out, "Load average at the end (1, 5, 15 min, runnable/threads): %s",
                     load.readAll().constData());
}

} // namespace

std::map<int, SizeFigures>& Figures() {
    // Made on first use, so the benchmarks can fill these whatever order file-level statics
    // elsewhere are made in.
    static std::map<int, SizeFigures> figures;
    return figures;
}

std::vector<SlowStorageFigures>& SlowStorage() {
    static std::vector<SlowStorageFigures> figures;
    return figures;
}

void PrintSummary(std::FILE* out, const WindowPeaks& empty) {
    if (!Figures().empty()) {
        PrintTimes(out);
        PrintMemory(out, empty);
    }
    if (!SlowStorage().empty())
        PrintSlowStorage(out, SlowStorage());
    PrintFindFigures(out);
    PrintFollowFigures(out);
    // The targets block is printed whatever the two checks above found, so its heading always
    // appears.
    PrintTargets(out);
}
