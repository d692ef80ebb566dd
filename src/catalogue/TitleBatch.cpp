#include "catalogue/TitleBatch.h"

#include "catalogue/HeaderProbe.h"
#include "catalogue/UringReads.h"
#include "common/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <liburing.h>

namespace catalogue {

namespace {

// An open's result before its completion has come (results are 0 or -errno).
constexpr int kNotOpenedYet = 1;

// Submitting may be refused for a moment (memory, a full completion queue); a few tries.
constexpr int kSubmitTries = 3;

} // namespace

struct TitleBatch::Ring {
    io_uring ring{};
    bool ready = false;
    // Set once a submission was taken only in part: what is left in the queue must never go.
    bool broken = false;
    char fields[kImages][kTitleLength]{};
    int openResults[kImages]{};

    ~Ring() {
        if (ready)
            io_uring_queue_exit(&ring);
    }
};

std::unique_ptr<TitleBatch> TitleBatch::create() {
    auto ring = std::make_unique<Ring>();
    // SUBMIT_ALL: a request the kernel refuses comes back as a failed completion instead of
    // stopping the submission there.
    if (io_uring_queue_init(kRequestsPerListedRead * kImages, &ring->ring,
                            IORING_SETUP_SUBMIT_ALL) != 0)
        return nullptr;
    ring->ready = true;
    // Each image opens into a fixed slot of the ring's own, so its read and close can follow
    // in the same submission without a descriptor to wait for.
    if (io_uring_register_files_sparse(&ring->ring, kImages) != 0)
        return nullptr;
    return std::unique_ptr<TitleBatch>(new TitleBatch(std::move(ring)));
}

TitleBatch::TitleBatch(std::unique_ptr<Ring> ring) : ring_(std::move(ring)) {}

TitleBatch::~TitleBatch() = default;

void TitleBatch::read(int folderFd, const char* const* names, int count, const Done& done) {
    bool in[kImages] = {};
    int submitted = 0; // requests the kernel took, each of which completes once
    if (!ring_->broken) {
        io_uring* ring = &ring_->ring;
        for (int image = 0; image < count; ++image) {
            ring_->openResults[image] = kNotOpenedYet;
            queueListedRead(ring, folderFd, names[image], unsigned(image), ring_->fields[image],
                            kTitleLength, kTitleOffset);
        }
        for (int tries = 0; tries < kSubmitTries && submitted == 0; ++tries)
            submitted = std::max(0, io_uring_submit(ring));
        ring_->broken = submitted != kRequestsPerListedRead * count;
        for (int left = submitted; left > 0;) {
            io_uring_cqe* completion = nullptr;
            if (const int error = io_uring_wait_cqe(ring, &completion); error != 0) {
                if (error == -EINTR)
                    continue;
                ring_->broken = true; // the rest may still come: this ring is done with
                break;
            }
            const int image = int(slotOf(*completion));
            const ReadStep step = stepOf(*completion);
            const int result = completion->res;
            io_uring_cqe_seen(ring, completion);
            --left;
            if (step == ReadStep::Open) {
                ring_->openResults[image] = result;
            } else if (step == ReadStep::Read && ring_->openResults[image] == 0 &&
                       result == kTitleLength) {
                in[image] = true;
                done(image, common::listedReadOutcome(0, result), ring_->fields[image]);
            }
        }
    }
    // What did not give a whole title field is read again alone, which tells why: the
    // batch's read of a FIFO swapped in since the listing gives its end instead of refusing.
    // Few images are shorter than their header, so the second read is rare.
    for (int image = 0; image < count; ++image) {
        if (!in[image]) {
            char field[kTitleLength]; // the ring's may still be written to, when it broke
            done(image,
                 common::readListedFile(folderFd, names[image], kTitleOffset, field, kTitleLength),
                 field);
        }
    }
}

} // namespace catalogue
