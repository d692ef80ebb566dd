#pragma once

#include <QtGlobal>

struct io_uring;
struct io_uring_cqe;

namespace catalogue {

// One listed read as three requests on an io_uring whose fixed-file slot `slot` it uses:
// the open into the slot (as common::readListedFile opens, a link is not followed), the read
// of length bytes at offset into buffer, and the close, which follows even a read that fails.
void queueListedRead(io_uring* ring, int folderFd, const char* name, unsigned slot, void* buffer,
                     unsigned length, qint64 offset);
inline constexpr int kRequestsPerListedRead = 3; // each completes once

// Which request of which slot a completion is of.
enum class ReadStep : unsigned { Open, Read, Close };
unsigned slotOf(const io_uring_cqe& completion);
ReadStep stepOf(const io_uring_cqe& completion);

} // namespace catalogue
