#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace settings {

// The most a store file holds: room for an option text of several hundred thousand
// characters even where each is written as an escape. A larger file is no store of ours.
inline constexpr qsizetype kStoreSizeLimit = 4 * 1024 * 1024;

struct StoreContent {
    enum class State {
        Missing,  // nothing at the path
        Read,     // text holds the whole file
        Unusable, // something stands there that cannot be read whole as a store file
    };
    State state = State::Missing;
    QByteArray text;
    unsigned permissions = 0; // of the file read
};

// Reads the file at path, decided from what was opened (see common::RegularFile): a folder, a
// FIFO, a socket, a device, a file closed to us or one over the size limit is Unusable, and
// nothing of it blocks.
StoreContent readStoreFile(const QString& path);

// Puts text in place of the file at path in one step: written in full to this launcher's
// scratch file beside it (see scratchFileName) and synced, then renamed over it, so a reader
// sees the old file or the new one, never a part, and a failure (a full disk among them)
// leaves the old file as it was. A link at path is followed to the file it names. The new
// file gets the given permissions, or the usual ones of a new file. False for a text over the
// size limit, which would not be read back, and when it cannot be written.
bool replaceStoreFile(const QString& path, const QByteArray& text,
                      std::optional<unsigned> permissions);

} // namespace settings
