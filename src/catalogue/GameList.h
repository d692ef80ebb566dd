#pragma once

#include "catalogue/HeaderProbe.h"

#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace catalogue {

// The endings of cartridge image names, matched without regard to letter case.
inline constexpr const char* kImageSuffixes[] = {".gb", ".cgb", ".gbc"};

// Whether a file name, in bytes, names a cartridge image: one of the endings, in any letter
// case. Hidden names are left out, as a file list box leaves out hidden files.
bool isImageName(std::string_view name);

// How far a folder read has come, for a progress display, and the way to call it off.
// The reading threads write it; any thread may read it.
struct ReadProgress {
    std::atomic<bool> listed{false};    // the listing is done: `images` is final
    std::atomic<std::size_t> images{0}; // the images the listing found
    std::atomic<std::size_t> read{0};   // how many of them have been read
    std::atomic<bool> cancelled{false}; // a newer read replaces this one: start no more reads
};

// Reads one listed image's title, as readTitleAt does; tests put in one that waits.
using TitleReader =
    std::function<std::optional<QString>(int folderFd, const char* name, bool knownRegular)>;

struct GameListRead {
    QStringList entries;  // in list order
    bool complete = true; // false when a read failed, or hung and was left out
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
// incomplete.
GameListRead readGameList(const QString& folder, std::shared_ptr<ReadProgress> progress,
                          TitleReader readTitle = readTitleAt,
                          std::chrono::milliseconds stuckWait = kStuckReadWait);

} // namespace catalogue
