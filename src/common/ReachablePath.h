#pragma once

#include <QByteArray>

namespace common {

// A path split into an open folder and the last name in it, for the *at system calls, so that
// a path longer than the system takes whole (PATH_MAX) still reaches its file: the folders on
// the way are opened a stretch at a time. A path short enough to use whole stays whole, with
// AT_FDCWD, and costs no system call.
class ReachablePath {
public:
    explicit ReachablePath(const QByteArray& path);
    ~ReachablePath();
    ReachablePath(const ReachablePath&) = delete;
    ReachablePath& operator=(const ReachablePath&) = delete;

    // AT_FDCWD for a path used whole; -1 when a folder on the way cannot be opened.
    int folderFd() const { return folderFd_; }
    const char* name() const { return name_.constData(); }

private:
    int folderFd_;
    QByteArray name_;
};

// Whether anything stands at the path (links followed), whatever the path's length.
bool pathExists(const QByteArray& path);

} // namespace common
