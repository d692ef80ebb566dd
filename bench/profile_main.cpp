// A driver for profilers (callgrind, perf): starts a window on a folder and rescans it a
// number of times, nothing else.  Usage: tebrix_bench_profile FOLDER [RESCANS]
#include "WindowSteps.h"
#include "common/MallocArenas.h"
#include "ui/window/MainForm.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    common::limitMallocArenas(); // as the program does
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "Usage: tebrix_bench_profile FOLDER [RESCANS]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto form = StartUp(QString::fromLocal8Bit(argv[1]));
    const int rescans = argc == 3 ? std::atoi(argv[2]) : 1;
    for (int i = 0; i < rescans; ++i) {
        Refill(*form);
        PaintGameList(*form);
    }
    return 0;
}
