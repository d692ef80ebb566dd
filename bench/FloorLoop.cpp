/*
 * Measures the least that reading image headers from a folder can cost, in three ways. A single
 * thread walks the directory and opens, reads and closes each entry in turn. Several threads share
 * the names out through an atomic counter. Or threads each drive an io_uring that submits linked
 * open, read and close for batches of images. OnThreads lists the folder once, runs a reader on
 * the calling thread and on threads beside it, and adds up their sums. Each loop returns a sum of
 * the bytes read, so the reads cannot be optimised away.
 */
#include "FloorLoop.h"

#include "catalogue/HeaderProbe.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <dirent.h>
#include <fcntl.h>
#include <liburing.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Everything from the start of the file to the end of the title field: the least a title
// read can cost.
constexpr std::size_t kFloorReadLength = catalogue::kTitleOffset + catalogue::kTitleLength;
// The images of one batched submission, as the launcher's batches hold.
constexpr unsigned kBatch = 32;

// Unsigned, so the sum wraps around instead of overflowing; it serves only as a checksum.
unsigned SumOf(const unsigned char* bytes, std::size_t length) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum += bytes[i];
    return sum;
}

// An image that cannot be opened adds 0; a failed read returns -1, which the max turns into a
// length of 0.
unsigned SumOfHeader(int folderFd, const char* name) {
    const int fd = openat(folderFd, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    unsigned char header[kFloorReadLength];
    const ssize_t length = read(fd, header, sizeof header);
    close(fd);
    return SumOf(header, std::size_t(std::max<ssize_t>(length, 0)));
}

// Skips every name starting with a dot: "." and ".." as well as hidden files.
std::vector<std::string> NamesIn(DIR* dir) {
    std::vector<std::string> names;
    while (const dirent* item = readdir(dir)) {
        if (item->d_name[0] != '.')
            names.emplace_back(item->d_name);
    }
    return names;
}

// Lists the folder, then runs read(folderFd, names, next) on `threads` threads, which share
// out the names through next; the sum of what they return.
template <typename Read> unsigned OnThreads(const QString& folder, int threads, Read read) {
    // A count of threads below 1 starts no others, but the calling thread still reads, so there is
    // always one reader.
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return 0;
    const std::vector<std::string> names = NamesIn(dir);
    std::atomic<std::size_t> next = 0;
    std::atomic<unsigned> sum = 0;
    {
        // The jthreads join as the block ends, before closedir, so no thread uses the folder's
        // descriptor after it is closed.
        std::vector<std::jthread> others;
        for (int i = 1; i < threads; ++i)
            others.emplace_back([&] { sum += read(dirfd(dir), names, next); });
        sum += read(dirfd(dir), names, next);
    } // joined here
    closedir(dir);
    return sum;
}

unsigned ReadEach(int folderFd, const std::vector<std::string>& names,
                  std::atomic<std::size_t>& next) {
    unsigned sum = 0;
    // Each fetch_add hands out an index no other thread gets, so every name is read exactly once.
    for (std::size_t at; (at = next++) < names.size();)
        sum += SumOfHeader(folderFd, names[at].c_str());
    return sum;
}

// A ring of the thread's own reads the next batch not yet taken, until none is left.
unsigned ReadBatches(int folderFd, const std::vector<std::string>& names,
                     std::atomic<std::size_t>& next) {
    io_uring ring{};
    // Each image takes three entries (open, read, close), so a batch of 32 needs 96. If init
    // fails, this thread returns without claiming names, and the other threads read them.
    if (io_uring_queue_init(3 * kBatch, &ring, IORING_SETUP_SUBMIT_ALL) != 0)
        return 0;
    // One fixed-file slot per image of a batch; the direct open puts its file into the slot the
    // read and close then use.
    io_uring_register_files_sparse(&ring, kBatch);
    std::vector<unsigned char> headers(kBatch * kFloorReadLength);
    unsigned sum = 0;
    // Claims kBatch names at once: with 70 names the batches start at 0, 32 and 64, and the last
    // holds min(32, 6) = 6.
    for (std::size_t first; (first = next.fetch_add(kBatch)) < names.size();) {
        const unsigned count = unsigned(std::min<std::size_t>(kBatch, names.size() - first));
        for (unsigned slot = 0; slot < count; ++slot) {
            io_uring_sqe* open = io_uring_get_sqe(&ring);
            io_uring_prep_openat_direct(open, folderFd, names[first + slot].c_str(), O_RDONLY, 0,
                                        slot);
            // The link makes the read wait for the open, and cancels it when the open fails.
            open->flags |= IOSQE_IO_LINK;
            io_uring_sqe* read = io_uring_get_sqe(&ring);
            io_uring_prep_read(read, int(slot), &headers[slot * kFloorReadLength], kFloorReadLength,
                               0);
            // The hard link keeps the close chained after the read even when the read fails or
            // comes up short.
            read->flags |= IOSQE_FIXED_FILE | IOSQE_IO_HARDLINK;
            // The slot is stored plus one, so the loop below can tell a read by its nonzero
            // user_data and find its buffer.
            read->user_data = slot + 1;
            io_uring_prep_close_direct(io_uring_get_sqe(&ring), slot);
        }
        // Waits for all three completions of every image, so the slots and buffers are free before
        // the next batch uses them again.
        io_uring_submit_and_wait(&ring, 3 * count);
        io_uring_cqe* completion = nullptr;
        unsigned head = 0;
        unsigned seen = 0;
        io_uring_for_each_cqe(&ring, head, completion) {
            // Only reads that returned bytes are added.
            if (completion->user_data != 0 && completion->res > 0)
                sum += SumOf(&headers[(completion->user_data - 1) * kFloorReadLength],
                             std::size_t(completion->res));
            ++seen;
        }
        // Marks every completion seen as consumed, so the ring does not fill up.
        io_uring_cq_advance(&ring, seen);
    }
    io_uring_queue_exit(&ring);
    return sum;
}

} // namespace

unsigned FloorLoop(const QString& folder) {
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return 0;
    unsigned sum = 0;
    while (const dirent* item = readdir(dir)) {
        if (item->d_name[0] != '.')
            sum += SumOfHeader(dirfd(dir), item->d_name);
    }
    closedir(dir);
    return sum;
}

unsigned ParallelFloorLoop(const QString& folder, int readers) {
    return OnThreads(folder, readers, ReadEach);
}

unsigned BatchedFloorLoop(const QString& folder, int rings) {
    return OnThreads(folder, rings, ReadBatches);
}
