#include "settings/StoreLock.h"

#include "common/ProgramFolder.h"
#include "common/RegularFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace settings {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLiveLockWait = std::chrono::milliseconds(500);
constexpr auto kRetryPause = std::chrono::milliseconds(10);
constexpr qint64 kStaleAgeSeconds = 30; // QLockFile's own
constexpr qsizetype kLockSizeLimit = 4096;

enum class Holder { Gone, Stale, LiveHere, Elsewhere, NotALock };

// As QLockFile writes it: process id, process name, host name, machine id, boot id.
QByteArray lockContent() {
    const QByteArray executable = common::executablePath();
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           executable.mid(executable.lastIndexOf('/') + 1) + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool isOld(const struct stat& info) {
    const qint64 age = QDateTime::currentSecsSinceEpoch() - info.st_mtim.tv_sec;
    return qAbs(age) > kStaleAgeSeconds;
}

// Judged by the fields QLockFile judges by, read from what was opened.
Holder holderOf(const common::RegularFile& lock) {
    struct stat info;
    if (fstat(lock.fd(), &info) != 0)
        return Holder::NotALock;
    if (isOld(info))
        return Holder::Stale;
    const QByteArrayList fields = lock.readAll(kLockSizeLimit).value_or(QByteArray()).split('\n');
    bool isNumber = false;
    const qint64 pid = fields.value(0).toLongLong(&isNumber);
    if (fields.size() < 3 || !isNumber || pid <= 0)
        return Holder::LiveHere; // still being written; old enough, it counts as stale
    const auto differs = [](const QByteArray& field, const QByteArray& ours) {
        return !field.isEmpty() && field != ours;
    };
    if (differs(fields.value(2), QSysInfo::machineHostName().toUtf8()) ||
        differs(fields.value(3), QSysInfo::machineUniqueId()))
        return Holder::Elsewhere;
    if (differs(fields.value(4), QSysInfo::bootUniqueId()))
        return Holder::Stale;
    if (kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return Holder::Stale;
    return Holder::LiveHere;
}

// A lock is a regular file of its own, never a link: QLockFile makes nothing else.
Holder holderAt(const QByteArray& path) {
    struct stat named;
    if (lstat(path.constData(), &named) != 0)
        return errno == ENOENT ? Holder::Gone : Holder::NotALock;
    const common::RegularFile lock(path);
    return S_ISREG(named.st_mode) && lock.isRegular() ? holderOf(lock) : Holder::NotALock;
}

// As QLockFile removes a stale lock: only with its flock, which a live holder keeps, and only
// while the name still holds the file that was opened.
bool removeStale(const QByteArray& path) {
    const common::RegularFile lock(path);
    struct stat opened, named;
    if (!lock.isRegular() || flock(lock.fd(), LOCK_EX | LOCK_NB) != 0 ||
        fstat(lock.fd(), &opened) != 0 || lstat(path.constData(), &named) != 0)
        return false;
    return sameFile(opened, named) && unlink(path.constData()) == 0;
}

} // namespace

StoreLock::StoreLock(const QString& path) : path_(QFile::encodeName(path)) {
    const Clock::time_point deadline = Clock::now() + kLiveLockWait;
    while (!create() && errno == EEXIST && Clock::now() < deadline) {
        switch (holderAt(path_)) {
        case Holder::Gone:
            break;
        case Holder::Stale:
            if (!removeStale(path_))
                return;
            break;
        case Holder::LiveHere:
            std::this_thread::sleep_for(kRetryPause);
            break;
        case Holder::Elsewhere:
        case Holder::NotALock:
            return;
        }
    }
}

StoreLock::~StoreLock() {
    if (fd_ < 0)
        return;
    struct stat held, named;
    if (fstat(fd_, &held) == 0 && lstat(path_.constData(), &named) == 0 && sameFile(held, named))
        unlink(path_.constData());
    close(fd_);
}

bool StoreLock::create() {
    // O_EXCL: never opens whatever already stands at the path, link, FIFO or lock.
    fd_ = open(path_.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0)
        return false;
    flock(fd_, LOCK_EX | LOCK_NB); // a new file: no one else holds it
    const QByteArray content = lockContent();
    if (write(fd_, content.constData(), content.size()) == content.size())
        return true;
    unlink(path_.constData());
    close(fd_);
    fd_ = -1;
    errno = EIO;
    return false;
}

} // namespace settings
