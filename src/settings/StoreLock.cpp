#include "settings/StoreLock.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <sys/stat.h>

namespace settings {

namespace {

using namespace std::chrono_literals;
constexpr auto kLiveLockWait = 500ms;
constexpr auto kStaleAge = 30s; // QLockFile's own

// Nothing there yet, or a regular file of its own (not a link): what QLockFile makes.
bool mayBeALock(const QString& path) {
    struct stat info;
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

} // namespace

StoreLock::StoreLock(const QString& path) {
    if (!mayBeALock(path))
        return;
    lock_.emplace(path);
    lock_->setStaleLockTime(kStaleAge);
    lock_->tryLock(kLiveLockWait);
}

} // namespace settings
