// Prints two peaks of resident memory, in KiB: of a window started on the folder given, and
// then after one rescan of it.
#include "PeakMemory.h"
#include "WindowSteps.h"
#include "common/MallocArenas.h"
#include "ui/window/MainForm.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    common::limitMallocArenas(); // as the program does
    if (argc != 2) {
        std::fprintf(stderr, "Usage: tebrix_bench_peak FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto form = StartUp(QString::fromLocal8Bit(argv[1]));
    const long startUpKiB = PeakResidentKiB();
    Refill(*form);
    PaintGameList(*form);
    std::printf("%ld %ld\n", startUpKiB, PeakResidentKiB());
    return 0;
}
