#pragma once

#include "catalogue/HeaderProbe.h"

#include <QString>

#include <memory>
#include <optional>

namespace catalogue {

class ReadRing;

// A selected image's flags read by the window's own thread where that provably cannot wait:
// the open, the read and the close go to the kernel in one call (io_uring, ReadRing), which
// does them within it only when they need nothing but memory. Where they would wait, the
// kernel's own worker carries them on, and the caller reads the flags another way; a thread
// of ours handing them back would wait for a core on a busy machine, often longer than the
// read.
//
// What keeps the call from waiting:
// - the name is resolved from the kernel's cache of names alone (RESOLVE_CACHED): a name
//   not there is refused at once, never looked up, not even by the worker;
// - the image is opened without marking it read (O_NOATIME), which could wait on the
//   disk's journal; an image the user does not own may not be opened so, and is refused;
// - the read takes what the page cache holds; anything else is the worker's.
// The open itself runs within the call once the name is cached, and so does the start of
// a read of what the page cache lacks: only a local file system does both without asking a
// device or another process. So FlagsAtOnce may read only images of a folder whose read
// said so (GameListRead::opensNeverWait); on a share, a FUSE file system or an overlay the
// call may wait for good.
class FlagsAtOnce {
public:
    // Null where io_uring cannot be had: an older kernel, or a system that forbids it.
    static std::unique_ptr<FlagsAtOnce> create();
    // Requests still out when it goes keep what they write into: that is left behind.
    ~FlagsAtOnce();
    FlagsAtOnce(const FlagsAtOnce&) = delete;
    FlagsAtOnce& operator=(const FlagsAtOnce&) = delete;

    // The flags readGameFlags would give, or nullopt when the kernel could not read them
    // within the call as above, or they are not settled by the first bytes after 0x143, or
    // the path is a link (a link is looked at before it is opened, which takes a read of its
    // own).
    std::optional<GameFlags> read(const QString& path);

private:
    explicit FlagsAtOnce(std::unique_ptr<ReadRing> ring);
    std::unique_ptr<ReadRing> ring_;
};

} // namespace catalogue
