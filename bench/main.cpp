// The benchmarks of Tebrix at scale: start-up, rescan and selection on folders of 1,000,
// 10,000 and 100,000 made-up images, each beside the floor the file system sets, then the
// peak memory of a window on each folder. The images stay in the page cache between steps.
#include "Benchmarks.h"
#include "FloorLoop.h"
#include "ImageFolders.h"
#include "PeakMemory.h"
#include "Summary.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

const std::vector<int> kCounts = {1'000, 10'000, 100'000};

QString ImagesRoot() {
    const QString chosen = qEnvironmentVariable("TEBRIX_BENCH_IMAGES");
    return chosen.isEmpty() ? QStringLiteral(TEBRIX_BENCH_IMAGES) : chosen;
}

WindowPeaks MeasurePeaks(const ImageFolders& folders) {
    const QString helper = QStringLiteral(TEBRIX_BENCH_PEAK_EXE);
    for (int count : kCounts)
        Figures()[count].peaks = PeaksOfWindowOn(helper, folders.folder(count));
    return PeaksOfWindowOn(helper, folders.folder(0));
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const ImageFolders folders(ImagesRoot());
    // The window reads its options at start-up: from a store of the benchmark's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ImagesRoot() + QStringLiteral("/config")));
    QApplication app(argc, argv);

    // Timed with a warm page cache: each folder is read once before anything is timed.
    for (int count : kCounts)
        FloorLoop(folders.folder(count));
    RegisterBenchmarks(folders, kCounts);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    PrintSummary(stdout, MeasurePeaks(folders));
    return 0;
}
