#include "catalogue/TitleBatch.h"

#include "catalogue/HeaderProbe.h"
#include "catalogue/ReadRing.h"

#include <linux/openat2.h>

namespace catalogue {

namespace {

// As common::readListedFile opens a listed name.
constexpr open_how kListedOpen = {common::kListedOpenFlags, 0, 0};

} // namespace

std::unique_ptr<TitleBatch> TitleBatch::create() {
    std::unique_ptr<ReadRing> ring = ReadRing::create(kImages, int(kTitleLength));
    if (!ring)
        return nullptr;
    return std::unique_ptr<TitleBatch>(new TitleBatch(std::move(ring)));
}

TitleBatch::TitleBatch(std::unique_ptr<ReadRing> ring) : ring_(std::move(ring)) {}

TitleBatch::~TitleBatch() = default;

void TitleBatch::read(int folderFd, const char* const* names, int count, const Done& done) {
    bool in[kImages] = {};
    if (!ring_->broken()) {
        int openResults[kImages] = {};
        for (int image = 0; image < count; ++image)
            ring_->queue(image, folderFd, names[image], kListedOpen, kTitleOffset,
                         unsigned(kTitleLength));
        // A slot's completions come in the order of its requests: its open's before its read's.
        for (bool waiting = ring_->submit(1); waiting && ring_->busy();) {
            ReadRing::Completion completions[kImages * kRequestsPerRead];
            const int taken = ring_->take(completions, int(std::size(completions)));
            for (int c = 0; c < taken; ++c) {
                const auto [image, step, result] = completions[c];
                if (step == ReadRing::Step::Open) {
                    openResults[image] = result;
                } else if (step == ReadRing::Step::Read && openResults[image] == 0 &&
                           result == kTitleLength) {
                    in[image] = true;
                    done(image, common::listedReadOutcome(0, result), ring_->buffer(image));
                }
            }
            if (taken == 0)
                waiting = ring_->wait();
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
