#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace catalogue {

// An image name whose file changed, and what it holds now.
struct ChangedImage {
    QString fileName;
    std::optional<QString> entry; // its game entry; none: the name is no image any more
};

// What changed in a watched folder over a short while, read: each image name that was
// added, removed, renamed or rewritten, with what a rescan would list for it now.
struct FolderChanges {
    std::vector<ChangedImage> images;
    // Names renamed within the folder, before and after, so a selection can follow its game.
    std::vector<std::pair<QString, QString>> renamed;
    // Changes were lost, so the folder was read whole: `images` holds every image in it, and
    // a name not among them is gone.
    bool whole = false;
    std::size_t imagesRead = 0;
};

// Watches a folder through the kernel's inotify for as long as it lives, and reads only the
// names that changed, a short while after the first change, so that a burst of changes is
// read together (at most kNamesPerReport names a report, so that each one is a small step
// for whoever merges it). Where changes were lost (the kernel's queue ran over), the folder
// is read whole instead.
//
// QFileSystemWatcher would say only that the folder changed, which would leave the folder to
// be listed and compared whole on every change, and it adds its watches on the calling
// thread: inotify_add_watch looks the folder up, which waits for as long as a dead share
// does. Here everything runs on a thread of its own, and each call that reaches the folder
// (the watch's start, the reads) on a reading thread, which the program's end sees
// (common::readingThreadsRunning).
//
// The watch holds nothing open in the folder between reads, so the card or share that holds
// it can be unmounted; inotify never keeps a mount busy. The watch ends, for good, when it
// cannot be had (no inotify instance or watch left: max_user_instances, max_user_watches),
// and when the folder is removed, renamed or unmounted.
class FolderWatch {
public:
    static constexpr std::size_t kNamesPerReport = 256;

    // Called on the watch's thread, never once it is gone.
    struct Reports {
        std::function<void()> watching;             // changes are seen from now on
        std::function<void(FolderChanges)> changed; // changes read
        std::function<void()> ended;                // the folder is not watched (any more)
    };

    FolderWatch(const QString& folder, Reports reports);
    // Tells the watch's thread to end, and leaves it to: a read it waits for holds up nobody.
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace catalogue
