#include "launch/StartedProgram.h"

#include "launch/KeptOutput.h"
#include "launch/OutputKeeper.h"
#include "launch/ProcessSpawn.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace launch {

namespace {

// How many lines of the kept output the report shows.
constexpr int kReportedLines = 8;
// How long an early failure's report waits for the end of its output, which a program that
// left a child behind holding its output may never give: then it tells what came so far.
constexpr int kOutputWaitMilliseconds = 1000;

// The last lines of the kept output, without the part of a line the kept bytes start in.
QString lastLines(int page) {
    if (page < 0)
        return {};
    const KeptOutput kept = readKeptOutput(page);
    QList<QByteArray> lines = kept.bytes.trimmed().split('\n');
    if (kept.cut && lines.size() > 1)
        lines.removeFirst();
    const QList<QByteArray> last = lines.mid(qMax<qsizetype>(0, lines.size() - kReportedLines));
    return QString::fromLocal8Bit(last.join('\n'));
}

// The end of a child through its pidfd: nullopt while it runs. A child someone else reaped
// counts as ended, with nothing to tell (si_pid 0).
std::optional<siginfo_t> endOf(int pidFd) {
    siginfo_t info{};
    if (waitid(P_PIDFD, id_t(pidFd), &info, WEXITED | WNOHANG) != 0)
        return errno == EINTR ? std::nullopt : std::optional<siginfo_t>(siginfo_t{});
    if (info.si_pid == 0)
        return std::nullopt;
    return info;
}

} // namespace

std::optional<SpawnedProgram> StartedProgram::spawn(const QString& program,
                                                    const QStringList& arguments,
                                                    const QString& workingFolder,
                                                    const QString& shownName) {
    QList<QByteArray> argv{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        argv.append(QFile::encodeName(argument));
    // Without a keeper the program still starts, its output the launcher's.
    std::optional<OutputKeeper> keeper = startOutputKeeper();
    SpawnSettings settings;
    if (keeper) {
        posix_spawn_file_actions_adddup2(&settings.actions, keeper->pipeInput, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&settings.actions, keeper->pipeInput, STDERR_FILENO);
    }
    const pid_t pid = spawnProcess(settings, argv.first(), argv, QFile::encodeName(workingFolder));
    const int pidFd = pid > 0 ? openPidFd(pid) : -1;
    if (pid <= 0 || pidFd < 0) {
        if (keeper)
            endOutputKeeper(*keeper);
        // A program started without a pidfd (a kernel before 5.3) runs unwatched.
        return std::nullopt;
    }
    if (!keeper)
        return SpawnedProgram{pidFd, -1, -1, shownName};
    close(keeper->pipeInput); // the keeper reads to the end once the program's copies are closed
    return SpawnedProgram{pidFd, keeper->page, openPidFd(keeper->pid), shownName};
}

StartedProgram* StartedProgram::watch(const SpawnedProgram& spawned) {
    return new StartedProgram(spawned);
}

StartedProgram::StartedProgram(const SpawnedProgram& spawned)
    : QObject(QCoreApplication::instance()), pidFd_(spawned.pidFd), outputPage_(spawned.outputPage),
      keeperPidFd_(spawned.keeperPidFd), shownName_(spawned.shownName),
      notifier_(new QSocketNotifier(qintptr(pidFd_), QSocketNotifier::Read, this)) {
    // The two seconds of an early end count from here, not from the spawn, which happened
    // earlier on the launch's thread: the hand-over to this thread's event loop comes between.
    // Any time it waits there makes the program's end look that much earlier than it was;
    // it is a queued call behind the window's own events, so only a window that does not
    // answer for seconds could make a program that ran a while pass for one that ended at once.
    sinceStart_.start();
    connect(notifier_, &QSocketNotifier::activated, this, &StartedProgram::reap);
    if (keeperPidFd_ >= 0) {
        keeperNotifier_ = new QSocketNotifier(qintptr(keeperPidFd_), QSocketNotifier::Read, this);
        connect(keeperNotifier_, &QSocketNotifier::activated, this, &StartedProgram::reapKeeper);
    }
}

StartedProgram::~StartedProgram() {
    close(pidFd_);
    if (outputPage_ >= 0)
        close(outputPage_);
    if (keeperPidFd_ >= 0)
        close(keeperPidFd_);
}

void StartedProgram::reap() {
    const std::optional<siginfo_t> info = endOf(pidFd_);
    if (!info)
        return;
    notifier_->setEnabled(false);
    programEnded_ = true;
    if (info->si_pid == 0) {
        reported_ = true; // someone else reaped it: there is nothing to tell
        deleteWhenDone();
        return;
    }
    end_.program = shownName_;
    end_.signalled = info->si_code != CLD_EXITED;
    end_.status = info->si_status;
    end_.early = sinceStart_.elapsed() < kEarlyEndMilliseconds;
    // An early failure is reported with the end of its output, all of it once the keeper has
    // read it to its end, or what came so far when that takes too long.
    if (end_.isEarlyFailure() && keeperNotifier_ != nullptr && keeperNotifier_->isEnabled())
        QTimer::singleShot(kOutputWaitMilliseconds, this, &StartedProgram::report);
    else
        report();
}

void StartedProgram::reapKeeper() {
    if (!endOf(keeperPidFd_))
        return;
    keeperNotifier_->setEnabled(false);
    if (programEnded_)
        report();
}

// Reached again while a receiver of `ended` still runs, and the object may be gone by the
// time it returns: nothing here touches it after the signal unless it is still there.
void StartedProgram::report() {
    if (!reported_) {
        reported_ = true;
        if (end_.isEarlyFailure())
            end_.output = lastLines(outputPage_);
        const QPointer<StartedProgram> self(this);
        emit ended(end_);
        if (!self)
            return;
    }
    deleteWhenDone();
}

// Kept until the keeper has ended too, so that it is reaped.
void StartedProgram::deleteWhenDone() {
    if (keeperNotifier_ == nullptr || !keeperNotifier_->isEnabled())
        deleteLater();
}

} // namespace launch
