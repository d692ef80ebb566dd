/*
 * Provides the shared measuring helpers: percentiles over a copy of the samples, the process's
 * processor clock, the core count, and the warm-up and close steps around a timed window.
 */
#include "Measures.h"

#include "FloorLoop.h"
#include "ImageFolders.h"
#include "ui/window/MainForm.h"

#include <QCoreApplication>

#include <algorithm>
#include <ctime>
#include <thread>

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty())
        return 0;
    // Takes the index fraction*(n-1), rounded down. For 100 samples, 0.99 gives index 98, the
    // second largest; for 5 samples, the median is index 2.
    const auto at = samples.begin() + qsizetype(fraction * double(samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

double Median(const std::vector<double>& samples) {
    return Percentile(samples, 0.5);
}

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

int CoreCount() {
    return int(std::max(1U, std::thread::hardware_concurrency()));
}

QString WarmFolder(const ImageFolders& folders, int count) {
    const QString folder = folders.folder(count);
    FloorLoop(folder);
    return folder;
}

void Close(std::unique_ptr<ui::MainForm> form) {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
