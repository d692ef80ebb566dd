#pragma once

#include <QProcess>

#include <memory>
#include <vector>

// A machine loaded as a build loads it: while this lives, `processes` busy processes
// (tebrix_bench_busy) at normal priority compete with the window's threads for the cores.
// They are children of the benchmark, in its own session, so the kernel shares the cores
// between them and the window's threads thread by thread, which is harder on the window
// than a build in a terminal of its own that the kernel groups apart (autogroup).
class MachineLoad {
public:
    explicit MachineLoad(int processes);
    ~MachineLoad();
    MachineLoad(const MachineLoad&) = delete;
    MachineLoad& operator=(const MachineLoad&) = delete;

    // False when a process could not be started.
    bool started() const { return started_; }

private:
    std::vector<std::unique_ptr<QProcess>> processes_;
    bool started_ = true;
};
