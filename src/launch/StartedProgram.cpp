#include "launch/StartedProgram.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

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

// How much of the end of the error output is read, and how many of its lines are shown.
constexpr qint64 kErrorTailBytes = 4096;
constexpr int kErrorTailLines = 8;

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
pid_t spawnProcess(const QByteArray& program, const QList<QByteArray>& arguments,
                   const QByteArray& workingFolder, int errorFile) {
    SpawnSettings settings;
    if (errorFile >= 0)
        posix_spawn_file_actions_adddup2(&settings.actions, errorFile, STDERR_FILENO);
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

// The last lines of the error output, without the part of a line the tail starts in.
QString errorTail(int errorFile) {
    struct stat status {};
    if (errorFile < 0 || fstat(errorFile, &status) != 0 || status.st_size == 0)
        return {};
    const qint64 start = qMax<qint64>(0, status.st_size - kErrorTailBytes);
    QByteArray bytes(status.st_size - start, '\0');
    const ssize_t read = pread(errorFile, bytes.data(), bytes.size(), start);
    bytes.truncate(qMax<ssize_t>(read, 0));
    QList<QByteArray> lines = bytes.trimmed().split('\n');
    if (start > 0 && lines.size() > 1)
        lines.removeFirst();
    const QList<QByteArray> last = lines.mid(qMax<qsizetype>(0, lines.size() - kErrorTailLines));
    return QString::fromLocal8Bit(last.join('\n'));
}

} // namespace

std::optional<SpawnedProgram> StartedProgram::spawn(const QString& program,
                                                    const QStringList& arguments,
                                                    const QString& workingFolder,
                                                    const QString& shownName) {
    QList<QByteArray> encoded;
    for (const QString& argument : arguments)
        encoded.append(QFile::encodeName(argument));
    // Without an anonymous file the program still starts, its error output the launcher's.
    const int errorFile = memfd_create("tebrix-error-output", MFD_CLOEXEC);
    const pid_t pid = spawnProcess(QFile::encodeName(program), encoded,
                                   QFile::encodeName(workingFolder), errorFile);
    const int pidFd = pid > 0 ? openPidFd(pid) : -1;
    if (pid <= 0 || pidFd < 0) {
        if (errorFile >= 0)
            close(errorFile);
        // A program started without a pidfd (a kernel before 5.3) runs unwatched.
        return std::nullopt;
    }
    return SpawnedProgram{pidFd, errorFile, shownName};
}

StartedProgram* StartedProgram::watch(const SpawnedProgram& spawned) {
    return new StartedProgram(spawned.pidFd, spawned.errorFile, spawned.shownName);
}

StartedProgram::StartedProgram(int pidFd, int errorFile, const QString& shownName)
    : QObject(QCoreApplication::instance()), pidFd_(pidFd), errorFile_(errorFile),
      shownName_(shownName),
      notifier_(new QSocketNotifier(qintptr(pidFd), QSocketNotifier::Read, this)) {
    // The two seconds of an early end count from here, not from the spawn, which happened
    // earlier on the launch's thread: the hand-over to this thread's event loop comes between.
    // Any time it waits there makes the program's end look that much earlier than it was;
    // it is a queued call behind the window's own events, so only a window that does not
    // answer for seconds could make a program that ran a while pass for one that ended at once.
    sinceStart_.start();
    connect(notifier_, &QSocketNotifier::activated, this, &StartedProgram::reap);
}

StartedProgram::~StartedProgram() {
    close(pidFd_);
    if (errorFile_ >= 0)
        close(errorFile_);
}

void StartedProgram::reap() {
    siginfo_t info{};
    if (waitid(P_PIDFD, id_t(pidFd_), &info, WEXITED | WNOHANG) != 0) {
        // Someone else reaped it: there is nothing left to tell.
        if (errno != EINTR) {
            notifier_->setEnabled(false);
            deleteLater();
        }
        return;
    }
    if (info.si_pid == 0)
        return;
    notifier_->setEnabled(false);
    ProgramEnd end;
    end.program = shownName_;
    end.signalled = info.si_code != CLD_EXITED;
    end.status = info.si_status;
    end.early = sinceStart_.elapsed() < kEarlyEndMilliseconds;
    if (end.isEarlyFailure())
        end.errorOutput = errorTail(errorFile_);
    emit ended(end);
    deleteLater();
}

} // namespace launch
