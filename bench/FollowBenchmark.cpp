/*
 * Times how a window whose list follows its folder keeps up with changes to it. One benchmark adds
 * a single image and removes it, beside a full rescan. The other writes a burst of kBurst images
 * from another thread and then removes them, while the window's thread runs, and records the
 * longest stall. Both work on the folder beside the images under "follow", and both first clear
 * files left with the added prefix. FollowedWindow starts the window, waits until the folder is
 * watched and counts changesMerged signals, which the loops wait on. The figures go into a static
 * map by image count, which PrintFollowFigures prints.
 */
#include "FollowBenchmark.h"

#include "ImageFolders.h"
#include "Measures.h"
#include "WindowSteps.h"
#include "catalogue/GameList.h"
#include "ui/folders/FolderFollow.h"
#include "ui/window/MainForm.h"

#include <QDir>
#include <QListView>
#include <QStringListModel>

#include <benchmark/benchmark.h>
#include <map>
#include <thread>

namespace {

// Images written, then removed, in each burst.
constexpr int kBurst = 10'000;
// The longest a window may go without answering a window manager's ping.
constexpr double kPingMs = 150;
// Every added image carries this prefix, so RemoveAdded can find it by the pattern prefix*.
const QString kAddedPrefix = QStringLiteral("tebrix-bench-added-");

// Both follow benchmarks fill parts of the same entry for a count, so one printed row carries
// both.
struct FollowFigures {
    Cost added{};
    double addedReads = 0;
    Cost rescan{};
    double rescanReads = 0;
    double burstInMs = 0;
    double burstInStallMs = 0;
    double burstOutMs = 0;
    double burstOutStallMs = 0;
    bool burstAsRescan = false;
};

std::map<int, FollowFigures>& Figures() {
    // A function-local static shared by every registered run and by the print.
    static std::map<int, FollowFigures> figures;
    return figures;
}

// With i = 12 this gives "tebrix-bench-added-12.gb", encoded for the file system.
QByteArray AddedName(int i) {
    return QFile::encodeName(kAddedPrefix + QString::number(i) + QStringLiteral(".gb"));
}

// What a run that was stopped left in the folder goes first.
void RemoveAdded(const QString& folder) {
    QDir dir(folder);
    // Only files that match the prefix are removed; the folder's own images stay.
    for (const QString& name : dir.entryList({kAddedPrefix + QLatin1Char('*')}, QDir::Files))
        dir.remove(name);
}

int Rows(MainForm& form) {
    return GameListOf(form)->model()->rowCount();
}

// A window on the folder whose list follows it, and a count of the changes merged into it.
struct FollowedWindow {
    explicit FollowedWindow(const QString& folder) : form(StartUp(folder)) {
        auto* follow = form->findChild<ui::FolderFollow*>();
        // Waits until the watch is on, so that no change made later goes unwatched.
        RunUntil([&] { return follow->following() == ui::FolderFollow::Following::Yes; },
                 "The folder's watch");
        // The lambda holds this, so the object must stay where it was built while the window
        // lives.
        QObject::connect(follow, &ui::FolderFollow::changesMerged, [this](bool, int read) {
            ++merged;
            // The count of images the last merge read, taken from the signal's second argument.
            lastRead = read;
        });
    }

    std::unique_ptr<MainForm> form;
    int merged = 0;
    int lastRead = 0;
};

void FollowOneImage(benchmark::State& state, const ImageFolders* folders) {
    const int count = int(state.range(0));
    const QString folder = WarmFolder(folders->beside(QStringLiteral("follow")), count);
    RemoveAdded(folder);
    FollowedWindow window(folder);
    std::vector<double> ms, cpu, reads, rescanMs, rescanCpu, rescanReads;
    for (auto _ : state) {
        const int before = window.merged;
        const Cost added = CostOf([&] {
            ImageFolders::addImage(folder, AddedName(0), count);
            // Waits for the merge counter to pass its value from before the add.
            RunUntil([&] { return window.merged > before; }, "The image added");
        });
        ms.push_back(added.ms);
        cpu.push_back(added.cpuMs);
        reads.push_back(window.lastRead);
        QFile::remove(QDir(folder).filePath(QFile::decodeName(AddedName(0))));
        // Waiting for the removal's merge keeps the next iteration from taking it for its own add.
        RunUntil([&] { return window.merged > before + 1; }, "The image removed");
        const Cost rescan = CostOf([&] { Refill(*window.form); });
        rescanMs.push_back(rescan.ms);
        rescanCpu.push_back(rescan.cpuMs);
        // A rescan reads every image once.
        rescanReads.push_back(Rows(*window.form));
        // Only the add is the iteration's time; the removal and the rescan are recorded beside it.
        state.SetIterationTime(added.ms / 1000);
    }
    Close(std::move(window.form));
    FollowFigures& figures = Figures()[count];
    figures.added = {state.counters["added_ms"] = Median(ms),
                     state.counters["added_cpu_ms"] = Median(cpu)};
    figures.addedReads = state.counters["added_reads"] = Median(reads);
    figures.rescan = {state.counters["rescan_ms"] = Median(rescanMs),
                      state.counters["rescan_cpu_ms"] = Median(rescanCpu)};
    figures.rescanReads = state.counters["rescan_reads"] = Median(rescanReads);
}

// Writes or removes the burst's images on a thread of its own, as a copy in a file manager
// does, while the window's thread runs until the list has `rows` rows; the time from the
// first file to then, and the longest stall.
std::pair<double, double> TimeBurst(FollowedWindow& window, const QString& folder, int rows,
                                    bool add) {
    // The watch spans the whole burst, so its longest stall covers the writes and the list
    // catching up.
    StallWatch stalls;
    const double ms = MsOf([&] {
        // The writes run on their own thread while RunUntil keeps the window's thread handling
        // events.
        std::thread copy([&] {
            for (int i = 0; i < kBurst; ++i) {
                if (add)
                    ImageFolders::addImage(folder, AddedName(i), i);
                else
                    QFile::remove(QDir(folder).filePath(QFile::decodeName(AddedName(i))));
            }
        });
        RunUntil([&] { return Rows(*window.form) == rows; }, "The burst in the list");
        // Joined inside the timed block, so the time ends only once the list is right and every
        // write is done.
        copy.join();
    });
    return {ms, stalls.longestMs()};
}

void FollowBurst(benchmark::State& state, const ImageFolders* folders) {
    const int count = int(state.range(0));
    const QString folder = WarmFolder(folders->beside(QStringLiteral("follow")), count);
    RemoveAdded(folder);
    FollowedWindow window(folder);
    const int rows = Rows(*window.form);
    std::vector<double> inMs, inStalls, outMs, outStalls;
    bool asRescan = true;
    for (auto _ : state) {
        // With 2,000 rows the list must reach 12,000 before the burst in ends.
        const auto [in, inStall] = TimeBurst(window, folder, rows + kBurst, true);
        inMs.push_back(in);
        inStalls.push_back(inStall);
        const auto list = qobject_cast<QStringListModel*>(GameListOf(*window.form)->model());
        // Compares the followed list with a fresh read of the folder; once any iteration differs
        // it stays false.
        asRescan = asRescan &&
                   list->stringList() ==
                       catalogue::readGameList(folder, std::make_shared<catalogue::ReadProgress>())
                           .entries;
        // The burst out ends when the list is back to its rows before the burst.
        const auto [out, outStall] = TimeBurst(window, folder, rows, false);
        outMs.push_back(out);
        outStalls.push_back(outStall);
        state.SetIterationTime(in / 1000);
    }
    Close(std::move(window.form));
    FollowFigures& figures = Figures()[count];
    figures.burstInMs = state.counters["burst_in_ms"] = Median(inMs);
    figures.burstInStallMs = state.counters["burst_in_stall_ms"] = Percentile(inStalls, 1);
    figures.burstOutMs = state.counters["burst_out_ms"] = Median(outMs);
    figures.burstOutStallMs = state.counters["burst_out_stall_ms"] = Percentile(outStalls, 1);
    figures.burstAsRescan = asRescan;
}

} // namespace

void RegisterFollowBenchmarks(const ImageFolders& folders, int count) {
    // A fixed number of iterations: each waits on the watch, and a burst writes 10,000 files.
    benchmark::RegisterBenchmark("FollowOneImage", FollowOneImage, &folders)
        ->Arg(count)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(10);
    benchmark::RegisterBenchmark("FollowBurst", FollowBurst, &folders)
        ->Arg(count)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(3);
}

void PrintFollowFigures(std::FILE* out) {
    // Prints nothing when no follow run has left figures.
    if (Figures().empty())
        return;
    std::fprintf(out,
                 "\nA list that follows its folder. One image added, from the file written "
                 "to the entry in the list\n(the watch gathers changes for 100 ms first), "
                 "beside a rescan of the folder; medians, ms\nand images read. A burst of "
                 "%d images copied in on another thread, then removed: until all\nare in "
                 "the list (or out), and the longest the window went without answering "
                 "(target %.0f ms).\n",
                 kBurst, kPingMs);
    std::fprintf(out, "%7s | %7s %7s %6s | %7s %7s %6s | %7s %6s %6s | %7s %6s\n", "images",
                 "added", "cpu", "reads", "rescan", "cpu", "reads", "burst", "stall", "rescan",
                 "out", "stall");
    // The rescan column is "same" only when every burst's list matched a fresh read of the folder.
    for (const auto& [count, f] : Figures()) {
        std::fprintf(out,
                     "%7d | %7.1f %7.1f %6.0f | %7.1f %7.1f %6.0f | %7.0f %6.1f %6s | %7.0f "
                     "%6.1f\n",
                     count, f.added.ms, f.added.cpuMs, f.addedReads, f.rescan.ms, f.rescan.cpuMs,
                     f.rescanReads, f.burstInMs, f.burstInStallMs,
                     f.burstAsRescan ? "same" : "DIFFER", f.burstOutMs, f.burstOutStallMs);
    }
}
