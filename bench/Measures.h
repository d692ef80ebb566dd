#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

class ImageFolders;
namespace ui {
class MainForm;
}

// What the benchmarks share: how a step is timed, how its times are summed up, and the
// folders and windows they time it on.

// Wall-clock time throughout: the steps wait on the file system, and that waiting is part
// of what a user sees.
template <typename Step> double MsOf(Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    std::forward<Step>(step)();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Medians and percentiles, not means: other work on the machine now and then stalls a run.
double Percentile(std::vector<double> samples, double fraction);
double Median(const std::vector<double>& samples);

// The processor time of the whole process, all its threads, in ms.
double ProcessCpuMs();

// The wall-clock and processor time of a step.
struct Cost {
    double ms;
    double cpuMs;
};

template <typename Step> Cost CostOf(Step&& step) {
    const double cpuStart = ProcessCpuMs();
    const double ms = MsOf(std::forward<Step>(step));
    return {ms, ProcessCpuMs() - cpuStart};
}

// As many readers as the machine has cores: the least a warm folder's reads can take.
int CoreCount();

// The folder, made if missing and read once: each benchmark times a warm page cache, and
// one that is filtered out makes and reads nothing.
QString WarmFolder(const ImageFolders& folders, int count);

// Windows are destroyed outside the timed part, with whatever they left to be deleted.
void Close(std::unique_ptr<ui::MainForm> form);
