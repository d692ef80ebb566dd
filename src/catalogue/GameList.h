#pragma once

#include "catalogue/ReadProgress.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The folder's read, start to end: the listing (FolderListing) names the images; reader
// threads read their headers (FolderRead) and make each entry on the thread that read it;
// the entries are sorted (GameSort) and handed over in one step.

namespace catalogue {

// Reads one listed image's title, as readTitleAt does; tests put in one that waits. Where
// none is given, the read's own reads are used: readTitleAt, or a batch of images at a time
// (TitleBatch) where the folder's file system and its first reads allow.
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
// the last image came in, so one that hangs is left behind, with what it needs for its own
// image and no more. The folder is closed before this returns, whatever such a thread still
// does. Blocks the calling thread; never throws: a failure leaves the images it hit out and
// the read incomplete, and a folder that cannot be opened or listed gives its error.
GameListRead readGameList(const QString& folder, std::shared_ptr<ReadProgress> progress,
                          TitleReader readTitle = {},
                          std::chrono::milliseconds stuckWait = kStuckReadWait);

} // namespace catalogue
