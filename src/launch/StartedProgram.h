#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class QSocketNotifier;

namespace launch {

// How a started program ended, as the launcher learns it.
struct ProgramEnd {
    QString program; // as the command names it
    bool signalled = false;
    int status = 0;     // the exit status, or the signal's number when signalled
    bool early = false; // within kEarlyEndMilliseconds of the start
    QString output;     // the last lines it wrote to its standard and error output

    // A failure the user is told about: an end within the first seconds, with a status other
    // than 0 or by a signal. A program that runs on, or ends later, is left alone.
    bool isEarlyFailure() const { return early && (signalled || status != 0); }
};

// "At once": a program that ends within this time of its start has most likely not started
// the game at all (a switch it rejects, an image it will not run).
inline constexpr int kEarlyEndMilliseconds = 2000;

// A program just started, before anyone watches it: its pidfd, the page that holds the end of
// its output, and the pidfd of the process that keeps that end. Plain values, so any thread
// may start a program and hand this to the event loop's thread, where StartedProgram::watch
// takes the descriptors over.
struct SpawnedProgram {
    int pidFd = -1;
    int outputPage = -1;
    int keeperPidFd = -1;
    QString shownName;
};

// A program the launcher started. It runs in a session of its own and outlives the launcher.
// Its standard and error output go through a pipe to a keeper process (OutputKeeper.h) that
// holds only their last few kilobytes, so however much it writes it takes a small fixed room,
// and it never meets SIGPIPE, whether the launcher runs or not. The launcher waits for
// nothing: pidfds tell the event loop when the program and its keeper end, and the end is
// reported then, early or not, so no ended child is left a zombie. The object deletes itself
// after the report, once the keeper has ended too.
class StartedProgram : public QObject {
    Q_OBJECT

public:
    // Starts `program` (a path, or a name relative to `workingFolder`) with `arguments` in
    // `workingFolder`, on any thread: it waits for the program to change into that folder.
    // nullopt when it cannot be started.
    static std::optional<SpawnedProgram> spawn(const QString& program, const QStringList& arguments,
                                               const QString& workingFolder,
                                               const QString& shownName);
    // Watches a spawned program from the calling thread's event loop.
    static StartedProgram* watch(const SpawnedProgram& spawned);
    ~StartedProgram() override;

signals:
    // The object goes soon after: a receiver that would wait on the user (a message box)
    // waits after the signal has returned.
    void ended(const launch::ProgramEnd& end);

private:
    explicit StartedProgram(const SpawnedProgram& spawned);
    void reap();
    void reapKeeper();
    void report();
    void deleteWhenDone();

    int pidFd_;
    int outputPage_;
    int keeperPidFd_;
    QString shownName_;
    QElapsedTimer sinceStart_;
    QSocketNotifier* notifier_;
    QSocketNotifier* keeperNotifier_ = nullptr;
    ProgramEnd end_;
    bool programEnded_ = false;
    bool reported_ = false;
};

} // namespace launch

Q_DECLARE_METATYPE(launch::ProgramEnd)
