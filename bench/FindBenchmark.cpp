/*
 * Times the window's find field under no load and under machine load. Each run starts the window
 * on a warmed folder of images and opens find with Ctrl+F. It then types words letter by letter,
 * presses Return and then Shift+F3, and times each step and the list's repaint after it. The
 * figures go into a static map keyed by image count and busy processes, which PrintFindFigures
 * prints as a table against a one-frame target. The steps are timed only after OpenFind has waited
 * for the first search, so building the index is never among them.
 */
#include "FindBenchmark.h"

#include "ImageFolders.h"
#include "MachineLoad.h"
#include "Measures.h"
#include "WindowSteps.h"
#include "ui/window/MainForm.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QShortcut>

#include <benchmark/benchmark.h>
#include <map>
#include <utility>

namespace {

// A frame at 60 Hz.
constexpr double kTargetMs = 16;

// The figures of one run in ms: the median, p99 and max are of the key step alone.
struct FindFigures {
    double medianMs = 0;
    double p99Ms = 0;
    double maxMs = 0;
    double paintedP99Ms = 0; // with the list's repaint
};

// By image count and busy processes.
std::map<std::pair<int, int>, FindFigures>& Figures() {
    // A function-local static, so that every registered run adds to the one map that the print
    // reads afterwards; std::map keeps the rows sorted by count and then by busy.
    static std::map<std::pair<int, int>, FindFigures> figures;
    return figures;
}

// What players type: parts of titles and of file names, in upper and lower case, one in
// another script, and one that no game holds, whose steps look at every entry.
const QStringList kTyped = {QStringLiteral("sprocket"), QStringLiteral("(4711)"),
                            QStringLiteral("Tide Run"), QStringLiteral("зелёный"),
                            QStringLiteral("qxzv"),     QStringLiteral("lantern 2"),
                            QStringLiteral("café")};

// Aborts with a message instead of returning null, since every caller uses the shortcut it gets.
QShortcut* ShortcutOf(MainForm& form, const QKeySequence& keys) {
    for (QShortcut* shortcut : form.findChildren<QShortcut*>()) {
        if (shortcut->key() == keys)
            return shortcut;
    }
    std::fprintf(stderr, "The window has no shortcut %s\n", qPrintable(keys.toString()));
    std::abort();
}

void Press(QWidget* widget, Qt::Key key, const QString& text = {}) {
    // Typed letters are sent as Qt::Key_unknown, so the character travels only in text.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

QString SelectedEntry(QListView* list) {
    // Empty when nothing is selected.
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

// Ctrl+F, and a first search, which waits for the list's index to be made.
QLineEdit* OpenFind(MainForm& form) {
    // Emitting activated runs the shortcut's slot as a key press would. Typing "(77)" and waiting
    // until the selection holds it puts the one-time index build here, untimed, and the clear
    // leaves the field empty for the first word.
    emit ShortcutOf(form, QKeySequence(Qt::CTRL | Qt::Key_F))->activated();
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("FindField"));
    QListView* list = GameListOf(form);
    for (const QChar letter : QStringLiteral("(77)"))
        Press(field, Qt::Key_unknown, letter);
    RunUntil([&] { return SelectedEntry(list).contains(QStringLiteral("(77)")); },
             "The first search");
    field->clear();
    return field;
}

// Each iteration is one step: the next letter of a word, or after the word Return, then
// Shift+F3, then the field is emptied (untimed) for the next word.
void FindSteps(benchmark::State& state, const ImageFolders* folders) {
    const int count = int(state.range(0));
    const int busy = int(state.range(1));
    auto form = StartUp(WarmFolder(*folders, count));
    QListView* list = GameListOf(*form);
    QLineEdit* field = OpenFind(*form);
    QShortcut* previous = ShortcutOf(*form, QKeySequence(Qt::SHIFT | Qt::Key_F3));
    // The load starts only after the window is up and find is open, so only the timed steps run
    // beside it.
    const MachineLoad load(busy);
    if (!load.started()) {
        state.SkipWithError("The busy processes that load the machine could not be started");
        return;
    }
    std::vector<double> steps, painted;
    // For a word of size 4, letters 0 to 3 type, 4 presses Return and 5 fires Shift+F3; then
    // letter becomes 6, which is more than 5, so the field is cleared and the next word begins.
    // Each word therefore takes its size plus two iterations.
    qsizetype word = 0;
    qsizetype letter = 0;
    for (auto _ : state) {
        const QString& typed = kTyped[word % kTyped.size()];
        const double ms = MsOf([&] {
            if (letter < typed.size())
                Press(field, Qt::Key_unknown, typed.at(letter));
            else if (letter == typed.size())
                Press(field, Qt::Key_Return);
            else
                emit previous->activated();
        });
        // repaint paints the viewport at once, so its cost lands in painted and not in a later
        // step.
        const double paintMs = MsOf([&] { list->viewport()->repaint(); });
        steps.push_back(ms);
        painted.push_back(ms + paintMs);
        // Only the step itself is the iteration's manual time.
        state.SetIterationTime(ms / 1000);
        if (++letter > typed.size() + 1) {
            field->clear();
            letter = 0;
            ++word;
        }
        // The selected game's flags are read as after any selection, untimed.
        RunUntil([&] { return !form->isReading(); }, "The flags of the game found");
    }
    Close(std::move(form));
    // One entry per pair, so the quiet run and the loaded run of a count do not overwrite each
    // other.
    FindFigures& figures = Figures()[{count, busy}];
    figures.medianMs = state.counters["step_ms"] = Median(steps);
    figures.p99Ms = state.counters["step_p99_ms"] = Percentile(steps, 0.99);
    figures.maxMs = state.counters["step_max_ms"] = Percentile(steps, 1);
    figures.paintedP99Ms = state.counters["painted_p99_ms"] = Percentile(painted, 0.99);
}

} // namespace

void RegisterFindBenchmark(const ImageFolders& folders, int count) {
    // Quiet, then with one busy process more than there are cores, at a fixed 1,000 steps each.
    for (const int busy : {0, CoreCount() + 1})
        benchmark::RegisterBenchmark("Find", FindSteps, &folders)
            ->Args({count, busy})
            ->Unit(benchmark::kMicrosecond)
            ->UseManualTime()
            ->Iterations(1000);
}

void PrintFindFigures(std::FILE* out) {
    // Prints nothing when no Find run has left figures.
    if (Figures().empty())
        return;
    std::fprintf(out, "\nFind: a search step (a key typed into the find field, Return or "
                      "Shift+F3, to the game\nselected), and the same with the list repainted "
                      "after it, in ms\n");
    std::fprintf(out, "%7s %5s | %7s %7s %7s | %9s | %s\n", "images", "busy", "median", "p99",
                 "max", "p99 drawn", "target: p99 under one frame");
    // The target counts as met only when the p99 of the step alone, not the painted one, is under
    // one frame.
    for (const auto& [key, f] : Figures())
        std::fprintf(out, "%7d %5d | %7.3f %7.3f %7.3f | %9.3f | %.0f ms: %s\n", key.first,
                     key.second, f.medianMs, f.p99Ms, f.maxMs, f.paintedP99Ms, kTargetMs,
                     f.p99Ms < kTargetMs ? "met" : "NOT met");
}
