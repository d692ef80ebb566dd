#include "settings/StoreLock.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <sys/stat.h>

namespace settings {

namespace {

using namespace std::chrono_literals;
constexpr auto kLiveLockWait = 500ms;

} // namespace

StoreLock::StoreLock(const QString& path) {
    // Only nothing, or a regular file of its own (not a link), can be what QLockFile makes.
    struct stat info;
    if (lstat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno != ENOENT)
            return;
    } else {
        foundAnother_ = true;
        if (!S_ISREG(info.st_mode))
            return;
    }
    lock_.emplace(path);
    lock_->setStaleLockTime(kStaleLockAge);
    lock_->tryLock(kLiveLockWait);
}

} // namespace settings
