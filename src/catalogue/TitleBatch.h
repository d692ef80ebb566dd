#pragma once

#include "common/RegularFile.h"

#include <functional>
#include <memory>

namespace catalogue {

class ReadRing;

// Reads the titles of listed images many at a time through io_uring (ReadRing): the opens,
// reads and closes of a whole batch go to the kernel in one system call, and what the page
// cache holds is read within it. Where entering the kernel is dear (a virtual machine), that
// is less than half the processor time of the same calls made one by one.
//
// Only for a folder whose file system answers an open of a cached name without waiting
// (common::opensNeverWait): the kernel opens such a name within the submitting call, and an
// open that waits there would hold up every image of the batch. One per thread.
class TitleBatch {
public:
    static constexpr int kImages = 32;

    // Null where io_uring cannot be had: an older kernel, or a system that forbids it.
    static std::unique_ptr<TitleBatch> create();
    ~TitleBatch();
    TitleBatch(const TitleBatch&) = delete;
    TitleBatch& operator=(const TitleBatch&) = delete;

    // What one image's read gave: as common::readListedFile reports it, and the title field
    // it read (see titleOfListedRead).
    using Done = std::function<void(int index, const common::ListedRead& read, const char* field)>;

    // Reads the title fields of up to kImages names that the listing of folderFd calls
    // regular files, as readListedFile does, and hands each to done as soon as it has come
    // in. Returns once every read has: one that hangs holds up the return, not the others'
    // reports. A name that gives no whole title field (a short file, one that cannot be
    // opened, a folder or FIFO swapped in since the listing) is read again alone; one that
    // was swapped for a FIFO whose writer has written a header's worth gives those bytes.
    void read(int folderFd, const char* const* names, int count, const Done& done);

private:
    explicit TitleBatch(std::unique_ptr<ReadRing> ring);
    std::unique_ptr<ReadRing> ring_;
};

} // namespace catalogue
