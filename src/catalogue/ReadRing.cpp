#include "catalogue/ReadRing.h"

#include <algorithm>
#include <cerrno>
#include <liburing.h>
#include <mutex>
#include <vector>

namespace catalogue {

namespace {

constexpr unsigned kStepBits = 2;

__u64 userData(int slot, ReadRing::Step step) {
    return (__u64(slot) << kStepBits) | unsigned(step);
}

// Submitting may be refused for a moment (memory, a full completion queue); a few tries.
constexpr int kSubmitTries = 3;

bool refusedForAMoment(int error) {
    return error == -EAGAIN || error == -EBUSY || error == -ENOMEM || error == -EINTR;
}

} // namespace

struct ReadRing::State {
    io_uring ring{};
    int bufferLength = 0;
    std::unique_ptr<char[]> buffers;
    std::vector<int> out;         // per slot, the requests the kernel took that have not come back
    std::vector<int> queuedSlots; // in the order queued, not yet handed over
    bool broken = false;
    bool ready = false; // the ring was set up, and has a descriptor to close

    ~State() {
        if (ready)
            io_uring_queue_exit(&ring);
    }
};

std::unique_ptr<ReadRing> ReadRing::create(int slots, int bufferLength) {
    auto state = std::make_unique<State>();
    // SUBMIT_ALL: a request the kernel refuses comes back as a failed completion instead of
    // stopping the submission there.
    if (io_uring_queue_init(unsigned(slots * kRequestsPerRead), &state->ring,
                            IORING_SETUP_SUBMIT_ALL) != 0)
        return nullptr;
    state->ready = true;
    state->bufferLength = bufferLength;
    state->buffers = std::make_unique<char[]>(std::size_t(slots) * std::size_t(bufferLength));
    state->out.assign(std::size_t(slots), 0);
    if (io_uring_register_files_sparse(&state->ring, unsigned(slots)) != 0)
        return nullptr;
    return std::unique_ptr<ReadRing>(new ReadRing(std::move(state)));
}

ReadRing::ReadRing(std::unique_ptr<State> state) : state_(std::move(state)) {}

// The rings kept for the kernel, reachable through exit, where the leak check looks: the
// list is never destroyed.
struct KeptRings {
    std::mutex mutex;
    std::vector<std::unique_ptr<ReadRing::State>> states;

    static KeptRings& all() {
        static auto* const kept = new KeptRings;
        return *kept;
    }
};

ReadRing::~ReadRing() {
    Completion ignored[64];
    while (take(ignored, 64) > 0) {
    }
    if (!busy())
        return;
    KeptRings& kept = KeptRings::all();
    const std::lock_guard lock(kept.mutex);
    kept.states.push_back(std::move(state_));
}

char* ReadRing::buffer(int slot) {
    return state_->buffers.get() + std::size_t(slot) * std::size_t(state_->bufferLength);
}

bool ReadRing::busy(int slot) const {
    return state_->out[std::size_t(slot)] > 0;
}

bool ReadRing::busy() const {
    for (const int out : state_->out) {
        if (out > 0)
            return true;
    }
    return false;
}

bool ReadRing::broken() const {
    return state_->broken;
}

void ReadRing::queue(int slot, int folderFd, const char* name, const open_how& how, qint64 offset,
                     unsigned length) {
    io_uring* ring = &state_->ring;
    io_uring_sqe* open = io_uring_get_sqe(ring);
    io_uring_prep_openat2_direct(open, folderFd, name, const_cast<open_how*>(&how), unsigned(slot));
    open->flags |= IOSQE_IO_LINK;
    open->user_data = userData(slot, Step::Open);
    io_uring_sqe* read = io_uring_get_sqe(ring);
    io_uring_prep_read(read, slot, buffer(slot), length, __u64(offset));
    read->flags |= IOSQE_FIXED_FILE | IOSQE_IO_HARDLINK;
    read->user_data = userData(slot, Step::Read);
    io_uring_sqe* close = io_uring_get_sqe(ring);
    io_uring_prep_close_direct(close, unsigned(slot));
    close->user_data = userData(slot, Step::Close);
    state_->queuedSlots.push_back(slot);
}

bool ReadRing::submit(unsigned wait) {
    const int queued = int(state_->queuedSlots.size()) * kRequestsPerRead;
    if (queued == 0)
        return !state_->broken; // nothing would come
    int taken = 0;
    for (int tries = 0; tries < kSubmitTries && !state_->broken; ++tries) {
        taken = io_uring_submit_and_wait(&state_->ring, wait);
        if (taken >= 0 || !refusedForAMoment(taken))
            break;
    }
    taken = std::max(taken, 0);
    // The kernel takes the requests in the order they were queued.
    for (int request = 0; request < taken; ++request)
        ++state_->out[std::size_t(state_->queuedSlots[std::size_t(request / kRequestsPerRead)])];
    state_->queuedSlots.clear();
    if (taken != queued)
        state_->broken = true; // what is left in the queue must never go
    return !state_->broken;
}

bool ReadRing::wait() {
    io_uring_cqe* completion = nullptr;
    int error = 0;
    do {
        error = io_uring_wait_cqe(&state_->ring, &completion);
    } while (error == -EINTR);
    if (error != 0)
        state_->broken = true;
    return error == 0;
}

int ReadRing::take(Completion* completions, int max) {
    io_uring_cqe* completion = nullptr;
    unsigned head = 0;
    int count = 0;
    io_uring_for_each_cqe(&state_->ring, head, completion) {
        if (count == max)
            break;
        const int slot = int(completion->user_data >> kStepBits);
        completions[count++] = {slot, Step(completion->user_data & ((1U << kStepBits) - 1)),
                                completion->res};
        --state_->out[std::size_t(slot)];
    }
    io_uring_cq_advance(&state_->ring, unsigned(count));
    return count;
}

int ReadRing::kept() {
    KeptRings& kept = KeptRings::all();
    const std::lock_guard lock(kept.mutex);
    return int(kept.states.size());
}

} // namespace catalogue
