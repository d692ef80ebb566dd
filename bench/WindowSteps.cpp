/*
 * Drives the real main window for the benchmarks and watches it through event filters. Each step
 * starts something on the window (making it, a synthetic right press, a change of current row),
 * then spins the event loop in RunUntil until a flag set by a filter or a signal says the result
 * is in. PaintWatch and ListWatch record shows and paints on the form and the game list's
 * viewport, while StallWatch measures the gaps between its own 10 ms ticks. Each watcher removes
 * its filters when destroyed, so it must not outlive the widgets it watches.
 */
#include "WindowSteps.h"

#include "ui/window/MainForm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QMouseEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintWatch() override { widget_->removeEventFilter(this); }
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Latches: once a paint is seen the flag stays true. Returning false lets every event
        // through to the widget unchanged.
        painted_ = painted_ || event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget* widget_;
    bool painted_ = false;
};

} // namespace

void RunUntil(const std::function<bool()>& done, const char* what) {
    QElapsedTimer waited;
    waited.start();
    QTimer wake;
    // Only wakes the loop. Without it, WaitForMoreEvents could sleep with no event due, and the
    // one-minute limit would never be checked.
    wake.start(100);
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Past 60,000 ms of wall-clock time, the run aborts and names the step that never
        // finished.
        if (waited.elapsed() > 60'000) {
            std::fprintf(stderr, "%s did not happen within a minute\n", what);
            std::abort();
        }
    }
}

namespace {

void RunUntilPainted(QWidget* widget) {
    // The filter is installed before the loop runs, so a paint during the loop is seen.
    const PaintWatch watch(widget);
    RunUntil([&] { return watch.painted(); }, "The game list's paint");
}

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// When the window is first shown, and when the game list is first drawn with a new read's
// entries.
class ListWatch : public QObject {
public:
    // Filters both the form, for its first Show, and the game list's viewport, for its paints.
    explicit ListWatch(MainForm& form) : form_(form), viewport_(GameListOf(form)->viewport()) {
        form_.installEventFilter(this);
        viewport_->installEventFilter(this);
        connect(&form_, &MainForm::gameListReady, this, [this] { ready_ = true; });
    }
    ~ListWatch() override {
        form_.removeEventFilter(this);
        viewport_->removeEventFilter(this);
    }
    std::optional<Clock::time_point> shown, drawn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &form_ && event->type() == QEvent::Show && !shown)
            shown = Clock::now();
        // Paints before gameListReady are ignored, so drawn marks the first paint after the read's
        // entries arrived, not a paint of the empty list.
        if (watched == viewport_ && event->type() == QEvent::Paint && ready_ && !drawn)
            drawn = Clock::now();
        return false;
    }

private:
    MainForm& form_;
    QWidget* viewport_;
    bool ready_ = false;
};

void PressRight(MainForm& form) {
    QWidget* viewport = GameListOf(form)->viewport();
    // Aims at the centre of the viewport, in its own coordinates. sendEvent delivers the press
    // synchronously, so the window's handling of it has begun before this returns.
    const QPointF at(viewport->width() / 2, viewport->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
}

} // namespace

StallWatch::StallWatch() : last_(Clock::now()) {
    // A precise timer keeps the 10 ms ticks close to schedule, so a long gap reflects a busy
    // thread rather than timer coarseness.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start(10);
}

double StallWatch::longestMs() {
    // One last tick, so the gap from the latest timer run up to now also counts.
    tick();
    return longestMs_;
}

void StallWatch::tick() {
    const auto now = Clock::now();
    // Example: ticks at 0, 10 and 85 ms leave longestMs_ at 75.
    longestMs_ = std::max(longestMs_, MsBetween(last_, now));
    last_ = now;
}

QListView* GameListOf(MainForm& form) {
    return form.findChild<QListView*>(QStringLiteral("List1"));
}

std::unique_ptr<MainForm> StartUp(const QString& folder) {
    auto form = std::make_unique<MainForm>(folder);
    form->showWhenReady();
    RunUntilPainted(GameListOf(*form)->viewport());
    return form;
}

void Refill(MainForm& form) {
    bool ready = false;
    // The lambda holds a reference to the local ready, so the connection is dropped before this
    // returns.
    const QMetaObject::Connection connection =
        QObject::connect(&form, &MainForm::gameListReady, [&] { ready = true; });
    PressRight(form);
    RunUntil([&] { return ready; }, "The rescan");
    QObject::disconnect(connection);
    // Asking where a row is runs the pending layout, as the paint event would.
    QListView* list = GameListOf(form);
    list->visualRect(list->model()->index(0, 0));
}

WindowTimes TimedStartUp(const QString& folder, std::unique_ptr<MainForm>& form) {
    // Made before the form, so the time the constructor spends counts toward the stalls and both
    // times.
    StallWatch stalls;
    const auto start = Clock::now();
    form = std::make_unique<MainForm>(folder);
    // Installed after the form is made but before showWhenReady, so the Show and the first paints
    // are still caught.
    const ListWatch watch(*form);
    form->showWhenReady();
    RunUntil([&] { return watch.drawn.has_value(); }, "The game list's drawing");
    return {MsBetween(start, *watch.shown), MsBetween(start, *watch.drawn), stalls.longestMs()};
}

WindowTimes TimedRescan(MainForm& form) {
    StallWatch stalls;
    const ListWatch watch(form);
    // The clock starts after the watch is set up, so only the press and what follows it are timed.
    const auto start = Clock::now();
    PressRight(form);
    RunUntil([&] { return watch.drawn.has_value(); }, "The game list's drawing");
    return {0, MsBetween(start, *watch.drawn), stalls.longestMs()};
}

void PaintGameList(MainForm& form) {
    RunUntilPainted(GameListOf(form)->viewport());
}

void ShowRow(MainForm& form, int row) {
    QListView* list = GameListOf(form);
    list->scrollTo(list->model()->index(row, 0));
    // One pass over pending events, without waiting, lets the scroll and its paint take effect.
    QCoreApplication::processEvents();
}

void Select(MainForm& form, int row) {
    bool shown = false;
    const QMetaObject::Connection connection =
        QObject::connect(&form, &MainForm::gameShown, [&] { shown = true; });
    QListView* list = GameListOf(form);
    // The loop sleeps until the flags come, as the window does, and paints nothing meanwhile:
    // the paints the selection asks for come after, untimed, as they did when the flags
    // were read on this thread.
    form.setUpdatesEnabled(false);
    list->setCurrentIndex(list->model()->index(row, 0));
    RunUntil([&] { return shown; }, "The selection's flags");
    // Updates come back on only after the flags are in. The paints this triggers happen later,
    // outside the step.
    form.setUpdatesEnabled(true);
    QObject::disconnect(connection);
}
