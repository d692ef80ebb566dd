#include "Benchmarks.h"

#include "FindBenchmark.h"
#include "FloorLoop.h"
#include "FollowBenchmark.h"
#include "ImageFolders.h"
#include "MachineLoad.h"
#include "Measures.h"
#include "Summary.h"
#include "WindowSteps.h"
#include "ui/window/MainForm.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <thread>
#include <utility>
#include <vector>

namespace {

double FloorMs(const QString& folder) {
    return MsOf([&] { benchmark::DoNotOptimize(FloorLoop(folder)); });
}

struct StartUpCosts {
    Cost empty;
    Cost startUp;
};

// The start-up on the empty folder, then on the folder of images.
StartUpCosts TimeStartUps(const QString& empty, const QString& folder) {
    std::unique_ptr<MainForm> form;
    const Cost emptyCost = CostOf([&] { form = StartUp(empty); });
    Close(std::move(form));
    const Cost startUpCost = CostOf([&] { form = StartUp(folder); });
    Close(std::move(form));
    return {emptyCost, startUpCost};
}

void Floor(benchmark::State& state, const ImageFolders* folders) {
    const QString folder = WarmFolder(*folders, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FloorLoop(folder));
}

void RefillAfterFloor(benchmark::State& state, const ImageFolders* folders) {
    const int count = int(state.range(0));
    const QString folder = WarmFolder(*folders, count);
    auto form = StartUp(folder);
    std::vector<double> floors, refills, paints, ratios;
    for (auto _ : state) {
        floors.push_back(FloorMs(folder));
        refills.push_back(MsOf([&] { Refill(*form); }));
        paints.push_back(MsOf([&] { PaintGameList(*form); }));
        ratios.push_back(refills.back() / floors.back());
        state.SetIterationTime(refills.back() / 1000);
    }
    Close(std::move(form));
    SizeFigures& figures = Figures()[count];
    figures.refillFloorMs = state.counters["floor_ms"] = Median(floors);
    figures.refillMs = state.counters["refill_ms"] = Median(refills);
    figures.refillPaintMs = state.counters["paint_ms"] = Median(paints);
    figures.refillRatio = state.counters["ratio"] = Median(ratios);
}

void StartUpAfterFloor(benchmark::State& state, const ImageFolders* folders) {
    const int count = int(state.range(0));
    const QString folder = WarmFolder(*folders, count);
    const QString empty = WarmFolder(*folders, 0);
    std::vector<double> floors, parallelFloors, floorCpus, parallelFloorCpus, ringFloorCpus,
        coreRingsFloors, empties, startUps, cpus, ratios, parallelRatios, cpuRatios, ringCpuRatios,
        coreRingsRatios;
    for (auto _ : state) {
        const Cost floor = CostOf([&] { benchmark::DoNotOptimize(FloorLoop(folder)); });
        floors.push_back(floor.ms);
        floorCpus.push_back(floor.cpuMs);
        const Cost parallelFloor =
            CostOf([&] { benchmark::DoNotOptimize(ParallelFloorLoop(folder, CoreCount())); });
        parallelFloors.push_back(parallelFloor.ms);
        parallelFloorCpus.push_back(parallelFloor.cpuMs);
        const Cost ringFloor =
            CostOf([&] { benchmark::DoNotOptimize(BatchedFloorLoop(folder, 1)); });
        ringFloorCpus.push_back(ringFloor.cpuMs);
        const Cost coreRingsFloor =
            CostOf([&] { benchmark::DoNotOptimize(BatchedFloorLoop(folder, CoreCount())); });
        coreRingsFloors.push_back(coreRingsFloor.ms);
        const StartUpCosts costs = TimeStartUps(empty, folder);
        empties.push_back(costs.empty.ms);
        startUps.push_back(costs.startUp.ms);
        cpus.push_back(costs.startUp.cpuMs - costs.empty.cpuMs);
        ratios.push_back(startUps.back() / (floors.back() + empties.back()));
        parallelRatios.push_back(startUps.back() / (parallelFloors.back() + empties.back()));
        cpuRatios.push_back(cpus.back() / floorCpus.back());
        ringCpuRatios.push_back(cpus.back() / ringFloorCpus.back());
        coreRingsRatios.push_back(startUps.back() / (coreRingsFloors.back() + empties.back()));
        state.SetIterationTime(startUps.back() / 1000);
    }
    SizeFigures& figures = Figures()[count];
    figures.startUpFloorMs = state.counters["floor_ms"] = Median(floors);
    figures.startUpParallelFloorMs = state.counters["parallel_floor_ms"] = Median(parallelFloors);
    figures.emptyStartUpMs = state.counters["empty_ms"] = Median(empties);
    figures.startUpMs = state.counters["startup_ms"] = Median(startUps);
    figures.startUpRatio = state.counters["ratio"] = Median(ratios);
    figures.startUpParallelRatio = state.counters["parallel_ratio"] = Median(parallelRatios);
    figures.floorCpuMs = state.counters["floor_cpu_ms"] = Median(floorCpus);
    figures.parallelFloorCpuMs = state.counters["parallel_floor_cpu_ms"] =
        Median(parallelFloorCpus);
    figures.startUpCpuMs = state.counters["cpu_ms"] = Median(cpus);
    figures.cpuRatio = state.counters["cpu_ratio"] = Median(cpuRatios);
    figures.ringFloorCpuMs = state.counters["ring_floor_cpu_ms"] = Median(ringFloorCpus);
    figures.ringCpuRatio = state.counters["ring_cpu_ratio"] = Median(ringCpuRatios);
    figures.coreRingsFloorMs = state.counters["core_rings_floor_ms"] = Median(coreRingsFloors);
    figures.coreRingsRatio = state.counters["core_rings_ratio"] = Median(coreRingsRatios);
    figures.readers = CoreCount();
}

// The selections, quiet or, when the second argument is not 0, with that many busy
// processes (tebrix_bench_busy) loading the machine as a build would while they are timed.
void Selection(benchmark::State& state, const ImageFolders* folders) {
    const int count = int(state.range(0));
    const int busy = int(state.range(1));
    auto form = StartUp(WarmFolder(*folders, count));
    const MachineLoad load(busy);
    if (!load.started()) {
        state.SkipWithError("The busy processes that load the machine could not be started");
        return;
    }
    std::vector<double> selections;
    qint64 step = 0;
    for (auto _ : state) {
        // Rows all over the list, never the current one twice in a row.
        const int row = int((++step * 7919) % count);
        ShowRow(*form, row);
        selections.push_back(MsOf([&] { Select(*form, row); }));
        state.SetIterationTime(selections.back() / 1000);
    }
    Close(std::move(form));
    SelectionFigures& figures = busy > 0 ? Figures()[count].loadedSelect : Figures()[count].select;
    figures.busyProcesses = busy;
    figures.medianMs = state.counters["select_ms"] = Median(selections);
    figures.p99Ms = state.counters["select_p99_ms"] = Percentile(selections, 0.99);
    figures.maxMs = state.counters["select_max_ms"] = Percentile(selections, 1);
}

// A fixed number of runs, each of which waits on thousands of requests: at 2,000 images and
// 500 µs a request the five take about a minute.
constexpr int kSlowStorageRuns = 5;
// The most requests the share rig serves at once (tebrix_slowfs's threads).
constexpr int kSlowStorageReaders = 64;

// From a close request as soon as the window is shown to the end of its process: a process
// of its own, started on the folder (tebrix_bench_close).
double CloseToExitMs(const QString& folder) {
    QProcess closing;
    closing.start(QStringLiteral(TEBRIX_BENCH_CLOSE_EXE), {folder});
    if (!closing.waitForFinished(120'000))
        return -1;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    bool ok = false;
    const qint64 requested = closing.readAllStandardOutput().trimmed().toLongLong(&ok);
    if (!ok || closing.exitCode() != 0)
        return -1;
    return double(qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec - requested) / 1e6;
}

// The window on a folder behind the slow file system, which shows the images root at the
// mount. Each run times, turn about, the floor one image at a time (and, where the mount
// serves many requests at once, many at a time), the window on the empty folder and on the
// images, a rescan, and a close as soon as the window is shown, all on the mount.
void SlowStorageWindow(benchmark::State& state, const ImageFolders* folders, SlowMount mount) {
    const int count = int(state.range(0));
    WarmFolder(*folders, count);
    WarmFolder(*folders, 0);
    const QString folder = ImageFolders::folderIn(mount.path, count);
    const QString empty = ImageFolders::folderIn(mount.path, 0);
    if (!QFileInfo(folder).isDir()) {
        state.SkipWithError("The slow file system does not show the images folder");
        return;
    }
    // The kernel looks up a name it has not met yet one request at a time in each folder
    // (libfuse 3.14 does not offer it parallel directory operations), and a name it has met
    // again on every use, many at a time: so it meets every name before anything is timed.
    FloorLoop(folder);
    std::vector<double> floors, parallelFloors, emptyAppears, appears, emptyDrawns, drawns, stalls,
        rescans, rescanStalls, closes, parallelRatios, ratios;
    for (auto _ : state) {
        floors.push_back(FloorMs(folder));
        if (!mount.serial)
            parallelFloors.push_back(MsOf(
                [&] { benchmark::DoNotOptimize(ParallelFloorLoop(folder, kSlowStorageReaders)); }));
        std::unique_ptr<MainForm> form;
        const WindowTimes emptyTimes = TimedStartUp(empty, form);
        Close(std::move(form));
        const WindowTimes startUp = TimedStartUp(folder, form);
        const WindowTimes rescan = TimedRescan(*form);
        Close(std::move(form));
        closes.push_back(CloseToExitMs(folder));
        emptyAppears.push_back(emptyTimes.appearMs);
        emptyDrawns.push_back(emptyTimes.drawnMs);
        appears.push_back(startUp.appearMs);
        drawns.push_back(startUp.drawnMs);
        stalls.push_back(startUp.longestStallMs);
        rescans.push_back(rescan.drawnMs);
        rescanStalls.push_back(rescan.longestStallMs);
        const double imagesMs = startUp.drawnMs - emptyTimes.drawnMs;
        ratios.push_back(imagesMs / floors.back());
        if (!mount.serial)
            parallelRatios.push_back(imagesMs / parallelFloors.back());
        state.SetIterationTime(startUp.drawnMs / 1000);
    }
    SlowStorageFigures& figures = SlowStorage().emplace_back();
    figures.images = count;
    figures.delayUs = mount.delayUs;
    figures.serial = mount.serial;
    figures.readers = kSlowStorageReaders;
    figures.floorMs = state.counters["floor_ms"] = Median(floors);
    figures.parallelFloorMs = Median(parallelFloors);
    figures.emptyAppearMs = state.counters["empty_appear_ms"] = Median(emptyAppears);
    figures.appearMs = state.counters["appear_ms"] = Median(appears);
    figures.emptyDrawnMs = state.counters["empty_drawn_ms"] = Median(emptyDrawns);
    figures.drawnMs = state.counters["drawn_ms"] = Median(drawns);
    figures.stallMs = state.counters["stall_ms"] = Percentile(stalls, 1);
    figures.rescanMs = state.counters["rescan_ms"] = Median(rescans);
    figures.rescanStallMs = state.counters["rescan_stall_ms"] = Percentile(rescanStalls, 1);
    figures.closeMs = state.counters["close_ms"] = Percentile(closes, 1);
    figures.parallelRatio = Median(parallelRatios);
    figures.ratio = state.counters["ratio"] = Median(ratios);
}

} // namespace

void RegisterBenchmarks(const ImageFolders& folders, const std::vector<int>& counts) {
    for (int count : counts) {
        // Seconds of timed steps each, so that even 100,000 images give several runs.
        benchmark::RegisterBenchmark("Floor", Floor, &folders)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(2);
        benchmark::RegisterBenchmark("Refill", RefillAfterFloor, &folders)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->MinTime(8);
        benchmark::RegisterBenchmark("StartUp", StartUpAfterFloor, &folders)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->MinTime(8);
        // A fixed number: each selection waits for a paint that is not timed. Quiet, then
        // with one busy process more than there are cores, as a build with -j cores + 1 runs:
        // every core has its compiler and one waits besides, so the window's threads never
        // find a core idle.
        for (const int busy : {0, CoreCount() + 1})
            benchmark::RegisterBenchmark("Selection", Selection, &folders)
                ->Args({count, busy})
                ->Unit(benchmark::kMicrosecond)
                ->UseManualTime()
                ->Iterations(1000);
        RegisterFindBenchmark(folders, count);
        RegisterFollowBenchmarks(folders, count);
    }
}

void RegisterSlowStorageBenchmark(const ImageFolders& folders, const SlowMount& mount, int images) {
    benchmark::RegisterBenchmark(mount.serial ? "SlowStorageSerial" : "SlowStorageShare",
                                 SlowStorageWindow, &folders, mount)
        ->Arg(images)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kSlowStorageRuns);
}
