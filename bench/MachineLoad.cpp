/*
 * Starts `processes` copies of the busy helper when made, then kills and waits for each when
 * destroyed. started_ turns false for good at the first process that fails to start.
 */
#include "MachineLoad.h"

MachineLoad::MachineLoad(int processes) {
    for (int i = 0; i < processes; ++i) {
        auto& process = processes_.emplace_back(std::make_unique<QProcess>());
        process->start(QStringLiteral(TEBRIX_BENCH_BUSY_EXE), {});
        started_ = started_ && process->waitForStarted();
    }
}

MachineLoad::~MachineLoad() {
    for (const auto& process : processes_) {
        process->kill();
        process->waitForFinished();
    }
}
