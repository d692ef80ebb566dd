#pragma once

#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class QListView;
class QWidget;
namespace ui {
class MainForm;
}
using ui::MainForm;

// The steps the benchmarks time, on the real window and its real game list.

// Runs the event loop until done() holds. A window that never gets there would hang the
// benchmark; it is a failure instead, named by `what`. The loop sleeps between events, so
// the reading threads have the processor to themselves; a timer wakes it now and then to
// look at the clock.
void RunUntil(const std::function<bool()>& done, const char* what);

// The longest the window's thread went without running a 10 ms timer while this lived: how
// long the window could not have answered anything (a window manager's ping, say).
class StallWatch : public QObject {
public:
    StallWatch();
    double longestMs();

private:
    using Clock = std::chrono::steady_clock;
    void tick();

    QTimer timer_;
    Clock::time_point last_;
    double longestMs_ = 0;
};

// Start-up as main() does it: the window is made (its load handler lists the folder),
// shown and painted for the first time.
std::unique_ptr<MainForm> StartUp(const QString& folder);

// A right press on the game list, the rescan, until the list is ready to paint: the read is
// in, and the view
// has run the item layout it scheduled for the new rows (and set its scroll range), forced
// the way a paint event forces it first. The paint itself is left to PaintGameList.
void Refill(MainForm& form);

// Times from the making of the window, in ms: until it is first shown, until the game list
// is first drawn with the folder's entries, and the longest the window's thread went
// without running a 10 ms timer meanwhile (what a window manager's ping would have waited).
struct WindowTimes {
    double appearMs;
    double drawnMs;
    double longestStallMs;
};
WindowTimes TimedStartUp(const QString& folder, std::unique_ptr<MainForm>& form);
// The same for a right press in the list, from the press (appearMs is 0).
WindowTimes TimedRescan(MainForm& form);

// Runs the event loop until the game list has painted.
void PaintGameList(MainForm& form);

// Scrolls a row into view and paints it, as it is before the user can click it.
void ShowRow(MainForm& form, int row);

// Makes a row the current one as a click on it does, which runs List1_Click, until the
// status bar shows its flags.
void Select(MainForm& form, int row);

QListView* GameListOf(MainForm& form);
