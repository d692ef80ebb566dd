#include "Benchmarks.h"

#include "FloorLoop.h"
#include "ImageFolders.h"
#include "Summary.h"
#include "WindowSteps.h"
#include "ui/MainForm.h"

#include <QCoreApplication>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

// Wall-clock time throughout: the steps wait on the file system, and that waiting is part
// of what a user sees.
template <typename Step> double MsOf(Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Medians and percentiles, not means: other work on the machine now and then stalls a run.
double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty())
        return 0;
    const auto at = samples.begin() + qsizetype(fraction * double(samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

double Median(const std::vector<double>& samples) {
    return Percentile(samples, 0.5);
}

double FloorMs(const QString& folder) {
    return MsOf([&] { benchmark::DoNotOptimize(FloorLoop(folder)); });
}

// Windows are destroyed outside the timed part, with whatever they left to be deleted.
void Close(std::unique_ptr<MainForm> form) {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Floor(benchmark::State& state, const ImageFolders* folders) {
    const QString folder = folders->folder(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FloorLoop(folder));
}

void RefillAfterFloor(benchmark::State& state, const ImageFolders* folders) {
    const int count = int(state.range(0));
    const QString folder = folders->folder(count);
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
    const QString folder = folders->folder(count);
    const QString empty = folders->folder(0);
    std::vector<double> floors, empties, startUps, ratios;
    for (auto _ : state) {
        floors.push_back(FloorMs(folder));
        std::unique_ptr<MainForm> form;
        empties.push_back(MsOf([&] { form = StartUp(empty); }));
        Close(std::move(form));
        startUps.push_back(MsOf([&] { form = StartUp(folder); }));
        Close(std::move(form));
        ratios.push_back(startUps.back() / (floors.back() + empties.back()));
        state.SetIterationTime(startUps.back() / 1000);
    }
    SizeFigures& figures = Figures()[count];
    figures.startUpFloorMs = state.counters["floor_ms"] = Median(floors);
    figures.emptyStartUpMs = state.counters["empty_ms"] = Median(empties);
    figures.startUpMs = state.counters["startup_ms"] = Median(startUps);
    figures.startUpRatio = state.counters["ratio"] = Median(ratios);
}

void Selection(benchmark::State& state, const ImageFolders* folders) {
    const int count = int(state.range(0));
    auto form = StartUp(folders->folder(count));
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
    SizeFigures& figures = Figures()[count];
    figures.selectMs = state.counters["select_ms"] = Median(selections);
    figures.select99Ms = state.counters["select_p99_ms"] = Percentile(selections, 0.99);
    figures.selectMaxMs = state.counters["select_max_ms"] = Percentile(selections, 1);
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
        // A fixed number: each selection waits for a paint that is not timed.
        benchmark::RegisterBenchmark("Selection", Selection, &folders)
            ->Arg(count)
            ->Unit(benchmark::kMicrosecond)
            ->UseManualTime()
            ->Iterations(1000);
    }
}
