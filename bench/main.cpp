// The benchmarks of Tebrix at scale: start-up, rescan and selection on folders of 1,000,
// 10,000 and 100,000 made-up images, each beside the floor the file system sets, then the
// peak memory of a window on each folder; and the start-up on 2,000 images behind a file
// system that makes every request wait, beside the floors on that file system. The images
// stay in the page cache between steps.
#include "Benchmarks.h"
#include "ImageFolders.h"
#include "PeakMemory.h"
#include "Summary.h"
#include "common/MallocArenas.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const std::vector<int> kCounts = {1'000, 10'000, 100'000};
constexpr int kSlowStorageImages = 2'000;
constexpr int kSerialStorageImages = 1'500;

QString ImagesRoot() {
    const QString chosen = qEnvironmentVariable("TEBRIX_BENCH_IMAGES");
    return chosen.isEmpty() ? QStringLiteral(TEBRIX_BENCH_IMAGES) : chosen;
}

// bench/run.sh mounts the slow file system on the images root twice, serving many requests
// at once and one at a time, and names the mounts here.
void RegisterSlowStorage(const ImageFolders& folders) {
    const SlowMount share{qEnvironmentVariable("TEBRIX_BENCH_SLOW_MOUNT"),
                          qEnvironmentVariableIntValue("TEBRIX_BENCH_SLOW_DELAY_US"), false};
    const SlowMount serial{qEnvironmentVariable("TEBRIX_BENCH_SERIAL_MOUNT"),
                           qEnvironmentVariableIntValue("TEBRIX_BENCH_SERIAL_DELAY_US"), true};
    if (share.path.isEmpty() || serial.path.isEmpty()) {
        std::fprintf(stderr, "TEBRIX_BENCH_SLOW_MOUNT or TEBRIX_BENCH_SERIAL_MOUNT is not set, "
                             "so there is no slow-storage benchmark: bench/run.sh mounts them\n");
        return;
    }
    RegisterSlowStorageBenchmark(folders, serial, kSerialStorageImages);
    RegisterSlowStorageBenchmark(folders, share, kSlowStorageImages);
}

// For the sizes the benchmarks ran on; the empty window's peaks are returned.
WindowPeaks MeasurePeaks(const ImageFolders& folders) {
    if (Figures().empty())
        return {};
    const QString helper = QStringLiteral(TEBRIX_BENCH_PEAK_EXE);
    for (auto& [count, figures] : Figures())
        figures.peaks = PeaksOfWindowOn(helper, folders.folder(count));
    return PeaksOfWindowOn(helper, folders.folder(0));
}

} // namespace

int main(int argc, char** argv) {
    common::limitMallocArenas(); // as the program does
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const ImageFolders folders(ImagesRoot());
    // The window reads its options at start-up: from a store of the benchmark's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ImagesRoot() + QStringLiteral("/config")));
    QApplication app(argc, argv);

    RegisterBenchmarks(folders, kCounts);
    RegisterSlowStorage(folders);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    PrintSummary(stdout, MeasurePeaks(folders));
    return 0;
}
