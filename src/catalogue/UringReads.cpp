/*
 * Queues one listed read as three linked io_uring requests on a single fixed-file slot, and reads
 * a completion's slot and step back out of its user data, where userData packs them.
 */
#include "catalogue/UringReads.h"

#include "common/RegularFile.h"

#include <liburing.h>

namespace catalogue {

namespace {

constexpr unsigned kStepBits = 2;

// The step takes the low two bits and the slot the rest: slot 5's read (step 1) gives 5 << 2 | 1 =
// 21, which slotOf turns back into 5 and stepOf into Read.
__u64 userData(unsigned slot, ReadStep step) {
    return (__u64(slot) << kStepBits) | unsigned(step);
}

} // namespace

void queueListedRead(io_uring* ring, int folderFd, const char* name, unsigned slot, void* buffer,
                     unsigned length, qint64 offset) {
    io_uring_sqe* open = io_uring_get_sqe(ring);
    io_uring_prep_openat_direct(open, folderFd, name, common::kListedOpenFlags, 0, slot);
    open->flags |= IOSQE_IO_LINK;
    open->user_data = userData(slot, ReadStep::Open);
    io_uring_sqe* read = io_uring_get_sqe(ring);
    io_uring_prep_read(read, int(slot), buffer, length, __u64(offset));
    // The hard link lets the close run even after a failed read, so the slot is emptied.
    read->flags |= IOSQE_FIXED_FILE | IOSQE_IO_HARDLINK;
    read->user_data = userData(slot, ReadStep::Read);
    io_uring_sqe* close = io_uring_get_sqe(ring);
    io_uring_prep_close_direct(close, slot);
    close->user_data = userData(slot, ReadStep::Close);
}

unsigned slotOf(const io_uring_cqe& completion) {
    return unsigned(completion.user_data >> kStepBits);
}

ReadStep stepOf(const io_uring_cqe& completion) {
    return ReadStep(completion.user_data & ((1U << kStepBits) - 1));
}

} // namespace catalogue
