#include "common/OwnDescriptors.h"

#include <climits>
#include <fcntl.h>
#include <linux/close_range.h>
#include <unistd.h>

namespace common {

namespace {

// One call unshares the table and closes everything above keptFd; only once the table is
// the thread's own may the descriptors below it go too. False where the system cannot.
bool useOwnTable(int keptFd) {
#ifdef __SANITIZE_THREAD__
    // ThreadSanitizer keeps one record of descriptors for the whole program, and would take
    // two threads' own descriptors of the same number for one shared without a lock.
    return false;
#endif
    if (keptFd < 0 || close_range(unsigned(keptFd) + 1, UINT_MAX, CLOSE_RANGE_UNSHARE) != 0)
        return false;
    constexpr unsigned kFirstAfterStandardStreams = 3;
    if (unsigned(keptFd) > kFirstAfterStandardStreams)
        close_range(kFirstAfterStandardStreams, unsigned(keptFd) - 1, 0);
    return true;
}

} // namespace

OwnDescriptor::OwnDescriptor(int fd) : fd_(useOwnTable(fd) ? fd : fcntl(fd, F_DUPFD_CLOEXEC, 0)) {}

OwnDescriptor::~OwnDescriptor() {
    if (fd_ >= 0)
        close(fd_);
}

} // namespace common
