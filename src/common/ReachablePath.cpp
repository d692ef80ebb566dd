#include "common/ReachablePath.h"

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

// Opens a folder below another one, closing the one it came from (never AT_FDCWD).
int descend(int from, const char* stretch) {
    const int next = openat(from, stretch, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (from >= 0)
        close(from);
    return next;
}

// The longest run of whole folder names at the front of rest that the system takes as one
// path; empty when the first name alone is too long.
qsizetype stretchLength(QByteArrayView rest) {
    const qsizetype limit = std::min<qsizetype>(rest.size(), PATH_MAX - 1);
    if (limit == rest.size())
        return limit;
    const qsizetype slash = rest.first(limit + 1).lastIndexOf('/');
    return slash < 0 ? 0 : slash;
}

} // namespace

ReachablePath::ReachablePath(const QByteArray& path) : folderFd_(AT_FDCWD), name_(path) {
    const qsizetype lastSlash = path.lastIndexOf('/');
    if (path.size() < PATH_MAX || lastSlash < 0)
        return;
    name_ = path.mid(lastSlash + 1);
    QByteArrayView folders = QByteArrayView(path).first(lastSlash);
    if (folders.startsWith('/')) {
        folderFd_ = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        folders = folders.sliced(1);
    }
    while (!folders.isEmpty() && folderFd_ != -1) {
        // An empty stretch (a name longer than any system takes) fails to open, as it should.
        const qsizetype length = stretchLength(folders);
        folderFd_ = descend(folderFd_, folders.first(length).toByteArray().constData());
        folders = folders.sliced(length);
        while (folders.startsWith('/'))
            folders = folders.sliced(1);
    }
}

ReachablePath::~ReachablePath() {
    if (folderFd_ >= 0)
        close(folderFd_);
}

bool pathExists(const QByteArray& path) {
    const ReachablePath reachable(path);
    struct stat info;
    return reachable.folderFd() != -1 &&
           fstatat(reachable.folderFd(), reachable.name(), &info, 0) == 0;
}

} // namespace common
