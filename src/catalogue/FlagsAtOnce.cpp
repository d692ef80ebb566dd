#include "catalogue/FlagsAtOnce.h"

#include "catalogue/UringReads.h"

#include <QFile>

#include <algorithm>
#include <fcntl.h>
#include <liburing.h>
#include <mutex>
#include <vector>

namespace catalogue {

namespace {

// Reads that wait take a slot each until the kernel is done with them.
constexpr int kSlots = 4;
// From the colour flag on: enough for the SGB flag and for nearly every colour-flag scan.
constexpr int kChunk = 4096;

// readGameFlags's rules on the bytes from 0x143 on; nullopt when they do not settle the
// colour flag (neither byte in a whole chunk, so the file goes on).
std::optional<GameFlags> flagsOfBytes(const char* bytes, int length) {
    constexpr int sgbAt = int(kSgbFlagOffset - kColorFlagOffset);
    const std::optional<bool> color = colorFlagInBytes(bytes, length);
    if (!color && length == kChunk)
        return std::nullopt;
    const bool sgb =
        length > sgbAt && sgbFlagFromByte(static_cast<unsigned char>(bytes[sgbAt])) == kSgbText;
    return GameFlags{sgb, color.value_or(false)}; // a file that ended without either byte has none
}

} // namespace

struct FlagsAtOnce::Ring {
    io_uring ring{};
    char chunks[kSlots][kChunk]{};
    int outstanding[kSlots]{}; // completions the slot still waits for
    int results[kSlots][kRequestsPerListedRead]{};
    // Set once a submission was taken only in part: what is left in the queue must never go.
    bool broken = false;

    bool busy() const {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (outstanding[slot] > 0)
                return true;
        }
        return false;
    }

    // Takes in every completion that has come, without waiting.
    void reap() {
        io_uring_cqe* completion = nullptr;
        while (io_uring_peek_cqe(&ring, &completion) == 0) {
            const unsigned slot = slotOf(*completion);
            results[slot][unsigned(stepOf(*completion))] = completion->res;
            --outstanding[slot];
            io_uring_cqe_seen(&ring, completion);
        }
    }
};

std::unique_ptr<FlagsAtOnce> FlagsAtOnce::create() {
    auto ring = std::make_unique<Ring>();
    if (io_uring_queue_init(kSlots * kRequestsPerListedRead, &ring->ring, 0) != 0)
        return nullptr;
    if (io_uring_register_files_sparse(&ring->ring, kSlots) != 0) {
        io_uring_queue_exit(&ring->ring);
        return nullptr;
    }
    return std::unique_ptr<FlagsAtOnce>(new FlagsAtOnce(ring.release()));
}

FlagsAtOnce::FlagsAtOnce(Ring* ring) : ring_(ring) {}

FlagsAtOnce::~FlagsAtOnce() {
    ring_->reap();
    if (ring_->busy()) {
        // The kernel may still write into it: kept, and reachable, for as long as the
        // program runs, as a reading thread that hangs is. The list itself is never
        // destroyed, so it still holds the rings when the leak check runs after exit.
        static std::mutex leftMutex;
        static auto* const left = new std::vector<Ring*>;
        const std::lock_guard lock(leftMutex);
        left->push_back(ring_);
        return;
    }
    io_uring_queue_exit(&ring_->ring);
    delete ring_;
}

std::optional<GameFlags> FlagsAtOnce::read(const QString& path) {
    ring_->reap();
    if (ring_->broken)
        return std::nullopt;
    int slot = 0;
    while (slot < kSlots && ring_->outstanding[slot] > 0)
        ++slot;
    if (slot == kSlots)
        return std::nullopt;
    io_uring* ring = &ring_->ring;
    const QByteArray name = QFile::encodeName(path); // the kernel copies it when it takes it
    queueListedRead(ring, AT_FDCWD, name.constData(), unsigned(slot), ring_->chunks[slot], kChunk,
                    kColorFlagOffset);
    ring_->outstanding[slot] = kRequestsPerListedRead;
    const int submitted = io_uring_submit(ring);
    if (submitted != kRequestsPerListedRead) {
        // Each request taken completes once; the rest must never go.
        ring_->outstanding[slot] = std::max(submitted, 0);
        ring_->broken = true;
        return std::nullopt;
    }
    ring_->reap();
    if (ring_->outstanding[slot] > 0)
        return std::nullopt; // the kernel's worker carries on with it
    const int* results = ring_->results[slot];
    if (results[unsigned(ReadStep::Open)] < 0 || results[unsigned(ReadStep::Read)] < 0)
        return std::nullopt; // a link, a folder, a file closed to us: the other way tells
    return flagsOfBytes(ring_->chunks[slot], results[unsigned(ReadStep::Read)]);
}

} // namespace catalogue
