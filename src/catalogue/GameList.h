#pragma once

#include "catalogue/HeaderProbe.h"

#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The folder's read, start to end: the listing (FolderListing) names the images; a few
// reader threads read their headers in chunks and make each entry on the thread that read
// it; the entries are sorted and handed over in one step. How many readers is measured on
// the first images of every read: one per core where the reads keep a core busy (the page
// cache answers them), many where they wait on a device or a network.

namespace catalogue {

// How far a folder read has come, for a progress display, and the way to call it off.
// The reading threads write it; any thread may read it.
struct ReadProgress {
    std::atomic<bool> listed{false};    // the listing is done: `images` is final
    std::atomic<std::size_t> images{0}; // the images the listing found
    std::atomic<std::size_t> read{0};   // how many of them have been read
    std::atomic<bool> cancelled{false}; // a newer read replaces this one: start no more reads
};

// Reads one listed image's title, as readTitleAt does; tests put in one that waits. Where
// none is given, the read's own reads are used: readTitleAt where the reads wait on a device
// or a network, a batch of images at a time (TitleBatch) where they do not.
using TitleReader =
    std::function<std::optional<QString>(int folderFd, const char* name, bool knownRegular)>;

struct GameListRead {
    QStringList entries;  // in list order
    bool complete = true; // false when a read failed, or hung and was left out
    int folderError = 0;  // why the folder itself could not be read (an errno value), or 0
    // The folder's file system answers an open of a cached name without waiting (see
    // common::opensNeverWait): only there may the window's thread open its images itself.
    bool opensNeverWait = false;
};

// How long a read waits for images whose reads no longer return, once nothing else is left
// to read: a share that hangs on one file then costs that much, and the rest is listed.
inline constexpr std::chrono::milliseconds kStuckReadWait{5000};

// The game entries of a folder's cartridge images, in list order (see sortGameEntries).
// Lists regular files and links to them; skips hidden names, names that are not valid
// UTF-8 (Qt cannot hold them exactly), and anything that is not a regular file when opened.
// The headers are read on threads of their own that nobody waits for beyond stuckWait after
// the last image came in, so one that hangs is left behind, with what it needs. Blocks the
// calling thread; never throws: a failure leaves the images it hit out and the read
// incomplete, and a folder that cannot be opened or listed gives its error.
GameListRead readGameList(const QString& folder, std::shared_ptr<ReadProgress> progress,
                          TitleReader readTitle = {},
                          std::chrono::milliseconds stuckWait = kStuckReadWait);

// Hands out the indices 0 to count - 1 to reader threads: each takes a chunk of them and
// works through it; once no chunk is left, a reader helps with whatever chunk still has
// indices, so a thread that hangs on one file holds up nothing else. Every index is handed
// out exactly once.
class ImageChunks {
public:
    // Where a reader is: the chunk it works in.
    struct Cursor {
        std::size_t chunk = SIZE_MAX;
    };

    explicit ImageChunks(std::size_t count);

    // The reader's next index; nullopt once every index has been handed out.
    std::optional<std::size_t> next(Cursor& cursor);
    bool allHandedOut() const;

private:
    struct Chunk {
        std::atomic<std::size_t> next;
        std::size_t end;
    };
    bool take(Cursor& cursor, std::size_t chunk);

    std::size_t count_;
    std::size_t chunkCount_;
    std::unique_ptr<Chunk[]> chunks_;
    std::atomic<std::size_t> nextChunk_{0};
};

// How many readers to read `images` files with: one per core where the reads do not wait
// (readsWait false), many more where they wait on a device or a network, so that many
// requests are in flight at once; never so many that a reader has little to do.
int readThreadsFor(std::size_t images, bool readsWait);

// How many times the calling thread waited of its own accord (on a device, a network, a
// lock) during step. Reads from the page cache never wait; a thread that is only
// preempted by other work on a busy machine does not count.
long waitsDuring(const std::function<void()>& step);

} // namespace catalogue
