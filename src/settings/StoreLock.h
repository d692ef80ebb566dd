#pragma once

#include <QByteArray>
#include <QString>

namespace settings {

// Keeps two launchers from changing the store at the same time: a lock file at the given path
// (the store's name and ".lock"), written in QLockFile's format and held with its flock, so
// that Qt programs, QSettings in older builds among them, see a live lock and never take it
// for stale.
//
// QLockFile itself will not do: to judge a lock that is there it opens it blocking, so a FIFO
// in its place hangs it, and it cannot tell whether a lock of another machine (a home folder
// shared over the network) is live, so it waits out its 30 seconds for a fresh one.
//
// Taking the lock never waits more than a moment. A live lock of a process on this machine
// is waited for, up to half a second; a stale one (its process gone, its machine started
// again since, or older than 30 seconds) is removed and taken; a lock of another machine,
// and anything that cannot be a lock (a folder, a FIFO), is not waited on. The store is
// written either way, held or not: a launcher that cannot have the lock at once still saves
// its options, whole, in one step.
class StoreLock {
public:
    explicit StoreLock(const QString& path);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool isHeld() const { return fd_ >= 0; }

private:
    bool create();

    QByteArray path_;
    int fd_ = -1;
};

} // namespace settings
