#include "Summary.h"

namespace {

double MiB(long kib) {
    return kib / 1024.0;
}

void PrintTimes(std::FILE* out) {
    std::fprintf(out, "\nTimes in ms, medians of the runs (selection: also the 99th percentile "
                      "and the worst).\nEach ratio is the median of the per-run ratios: refill / "
                      "floor, start-up / (floor + empty start-up).\n");
    std::fprintf(out, "%7s | %7s %7s %5s %6s | %7s %6s %8s %5s | %7s %7s %7s\n", "images", "floor",
                 "refill", "ratio", "paint", "floor", "empty", "start-up", "ratio", "select", "p99",
                 "max");
    for (const auto& [count, f] : Figures()) {
        std::fprintf(
            out, "%7d | %7.1f %7.1f %5.2f %6.2f | %7.1f %6.2f %8.1f %5.2f | %7.3f %7.3f %7.3f\n",
            count, f.refillFloorMs, f.refillMs, f.refillRatio, f.refillPaintMs, f.startUpFloorMs,
            f.emptyStartUpMs, f.startUpMs, f.startUpRatio, f.selectMs, f.select99Ms, f.selectMaxMs);
    }
}

void PrintMemory(std::FILE* out, const WindowPeaks& empty) {
    std::fprintf(out, "\nPeak resident memory in MiB, and what the list adds to the empty "
                      "window's\n");
    std::fprintf(out, "%7s | %8s %10s | %8s %10s\n", "images", "start-up", "over empty", "rescan",
                 "over empty");
    std::fprintf(out, "%7d | %8.1f %10s | %8.1f %10s\n", 0, MiB(empty.startUpKiB), "",
                 MiB(empty.rescanKiB), "");
    for (const auto& [count, f] : Figures()) {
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

} // namespace

std::map<int, SizeFigures>& Figures() {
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
}
