#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>
#include <optional>

namespace settings {

// A lock this old is taken over whatever it says: QLockFile's own rule.
inline constexpr std::chrono::seconds kStaleLockAge{30};

// Keeps two launchers from changing the store at the same time: a QLockFile at the given path
// (the store's name and ".lock"), as QSettings itself locks its files.
//
// Taking it never waits more than half a second. A live lock of another launcher is waited
// for that long; a stale one (its process gone, its machine started again since, or older
// than 30 seconds) is taken over. Only a lock path that holds nothing or a regular file is
// tried: QLockFile opens what stands there blocking, and a FIFO would hang it. The store is
// written either way, locked or not: a launcher that cannot have the lock in time still saves
// its options, whole, in one step.
class StoreLock {
public:
    explicit StoreLock(const QString& path);

    // Whether something stood at the lock's path when it was asked for: another launcher's
    // lock, live or left behind, or something that cannot be a lock.
    bool foundAnother() const { return foundAnother_; }

private:
    std::optional<QLockFile> lock_;
    bool foundAnother_ = false;
};

} // namespace settings
