#include "launch/StartedProgram.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace launch {

namespace {

// How much of the end of the error output is kept, and how many of its lines are shown. The
// report needs no more, and nothing more is kept however long the program writes.
constexpr qint64 kErrorTailBytes = 4096;
constexpr int kErrorTailLines = 8;
// How long an early failure's report waits for the end of its error output, which a program
// that left a child behind on its error output may never give.
constexpr int kErrorOutputWaitMilliseconds = 1000;

struct SpawnSettings {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSettings() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSettings() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;
};

// posix_spawn rather than fork and exec of our own: it is safe in a process with threads, and
// it reports a program that cannot be executed (ENOEXEC, EACCES) as its result. The program
// gets a session of its own (no terminal's hang-up ends it), default signal handling and an
// empty signal mask, whatever the launcher set for itself.
pid_t spawnProcess(SpawnSettings& settings, const QByteArray& program,
                   const QList<QByteArray>& arguments, const QByteArray& workingFolder) {
    posix_spawn_file_actions_addchdir_np(&settings.actions, workingFolder.constData());
    sigset_t mask;
    sigemptyset(&mask);
    posix_spawnattr_setsigmask(&settings.attributes, &mask);
    sigfillset(&mask);
    posix_spawnattr_setsigdefault(&settings.attributes, &mask);
    posix_spawnattr_setflags(&settings.attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.constData()));
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.constData(), &settings.actions, &settings.attributes, argv.data(),
                    environ) != 0)
        return -1;
    return pid;
}

// Debian 12's <sys/pidfd.h> declares pidfd_open without C linkage; the system call is the
// same everywhere.
int openPidFd(pid_t pid) {
    return int(syscall(SYS_pidfd_open, pid, 0));
}

// The keeper of a program's error output: coreutils' `tail -c` reads it from a pipe as fast as
// it comes, holds only its last bytes, and writes them to an anonymous file (memfd) when the
// output ends. So the output takes a fixed room (the pipe's buffer and the kept end) however
// much the program writes; the program never blocks on it for long and never meets a pipe
// without a reader (SIGPIPE), and since the keeper is a process of its own, in a session of
// its own, both outlive the launcher.
struct ErrorKeeper {
    int pipeInput = -1; // for the program's error output; closed once the program has it
    int file = -1;      // where the kept end lands
    pid_t pid = -1;
};

std::optional<ErrorKeeper> startErrorKeeper() {
    const QString tail = QStandardPaths::findExecutable(
        QStringLiteral("tail"), {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    int ends[2];
    if (tail.isEmpty() || pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    ErrorKeeper keeper{ends[1], memfd_create("tebrix-error-output", MFD_CLOEXEC), -1};
    if (keeper.file >= 0) {
        SpawnSettings settings;
        posix_spawn_file_actions_adddup2(&settings.actions, ends[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&settings.actions, keeper.file, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&settings.actions, STDERR_FILENO, "/dev/null", O_WRONLY,
                                         0);
        // In "/", so that it keeps no folder of images busy (a card could not be unmounted).
        keeper.pid = spawnProcess(settings, QFile::encodeName(tail),
                                  {"-c", QByteArray::number(kErrorTailBytes)}, "/");
    }
    close(ends[0]);
    if (keeper.pid > 0)
        return keeper;
    close(ends[1]);
    if (keeper.file >= 0)
        close(keeper.file);
    return std::nullopt;
}

// The last lines of the error output, without the part of a line the kept end starts in.
QString errorTail(int errorFile) {
    struct stat status {};
    if (errorFile < 0 || fstat(errorFile, &status) != 0 || status.st_size == 0)
        return {};
    const qint64 start = qMax<qint64>(0, status.st_size - kErrorTailBytes);
    QByteArray bytes(status.st_size - start, '\0');
    const ssize_t read = pread(errorFile, bytes.data(), bytes.size(), start);
    bytes.truncate(qMax<ssize_t>(read, 0));
    QList<QByteArray> lines = bytes.trimmed().split('\n');
    if (status.st_size >= kErrorTailBytes && lines.size() > 1)
        lines.removeFirst();
    const QList<QByteArray> last = lines.mid(qMax<qsizetype>(0, lines.size() - kErrorTailLines));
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

// Ends and reaps a keeper that has no program to keep the output of: its pipe is closed, so
// it ends at once.
void endKeeper(ErrorKeeper& keeper) {
    close(keeper.pipeInput);
    close(keeper.file);
    waitpid(keeper.pid, nullptr, 0);
}

} // namespace

std::optional<SpawnedProgram> StartedProgram::spawn(const QString& program,
                                                    const QStringList& arguments,
                                                    const QString& workingFolder,
                                                    const QString& shownName) {
    QList<QByteArray> encoded;
    for (const QString& argument : arguments)
        encoded.append(QFile::encodeName(argument));
    // Without a keeper the program still starts, its error output the launcher's.
    std::optional<ErrorKeeper> keeper = startErrorKeeper();
    SpawnSettings settings;
    if (keeper)
        posix_spawn_file_actions_adddup2(&settings.actions, keeper->pipeInput, STDERR_FILENO);
    const pid_t pid = spawnProcess(settings, QFile::encodeName(program), encoded,
                                   QFile::encodeName(workingFolder));
    const int pidFd = pid > 0 ? openPidFd(pid) : -1;
    if (pid <= 0 || pidFd < 0) {
        if (keeper)
            endKeeper(*keeper);
        // A program started without a pidfd (a kernel before 5.3) runs unwatched.
        return std::nullopt;
    }
    if (!keeper)
        return SpawnedProgram{pidFd, -1, -1, shownName};
    close(keeper->pipeInput); // the keeper reads to the end once the program's copy is closed
    return SpawnedProgram{pidFd, keeper->file, openPidFd(keeper->pid), shownName};
}

StartedProgram* StartedProgram::watch(const SpawnedProgram& spawned) {
    return new StartedProgram(spawned);
}

StartedProgram::StartedProgram(const SpawnedProgram& spawned)
    : QObject(QCoreApplication::instance()), pidFd_(spawned.pidFd), errorFile_(spawned.errorFile),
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
    if (errorFile_ >= 0)
        close(errorFile_);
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
        report();
        return;
    }
    end_.program = shownName_;
    end_.signalled = info->si_code != CLD_EXITED;
    end_.status = info->si_status;
    end_.early = sinceStart_.elapsed() < kEarlyEndMilliseconds;
    // An early failure is reported with the end of its error output, which the keeper gives
    // once the output has ended.
    if (end_.isEarlyFailure() && keeperNotifier_ != nullptr && keeperNotifier_->isEnabled())
        QTimer::singleShot(kErrorOutputWaitMilliseconds, this, &StartedProgram::report);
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

void StartedProgram::report() {
    if (!reported_) {
        reported_ = true;
        if (end_.isEarlyFailure())
            end_.errorOutput = errorTail(errorFile_);
        emit ended(end_);
    }
    // Kept until the keeper has ended too, so that it is reaped.
    if (keeperNotifier_ == nullptr || !keeperNotifier_->isEnabled())
        deleteLater();
}

} // namespace launch
