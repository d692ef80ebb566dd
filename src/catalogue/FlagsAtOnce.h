#pragma once

#include "catalogue/HeaderProbe.h"

#include <QString>

#include <memory>
#include <optional>

namespace catalogue {

// A selected image's flags read without ever waiting on storage, for the window's own
// thread: the open, the read and the close go to the kernel in one call (io_uring), which
// does them within it when the page cache holds the file. Where they would wait, the kernel's
// own worker carries them on, and the caller reads the flags another way; a thread of ours
// handing them back would wait for a core on a busy machine, often longer than the read.
class FlagsAtOnce {
public:
    // Null where io_uring cannot be had: an older kernel, or a system that forbids it.
    static std::unique_ptr<FlagsAtOnce> create();
    // Requests still out when it goes keep what they write into: that is left behind.
    ~FlagsAtOnce();
    FlagsAtOnce(const FlagsAtOnce&) = delete;
    FlagsAtOnce& operator=(const FlagsAtOnce&) = delete;

    // The flags readGameFlags would give, or nullopt when the kernel could not read them
    // within the call, or they are not settled by the first bytes after 0x143, or the path
    // is a link (a link is looked at before it is opened, which takes a read of its own).
    std::optional<GameFlags> read(const QString& path);

private:
    struct Ring;
    explicit FlagsAtOnce(Ring* ring);
    Ring* ring_;
};

} // namespace catalogue
