#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>

namespace catalogue {

// Hands out the indices from begin to end - 1 in small ranges to any number of threads: a thread
// that finishes early takes the next range, so a slow file holds up only its own range.
class IndexRanges {
public:
    struct Range {
        std::size_t begin;
        std::size_t end;
    };

    IndexRanges(std::size_t begin, std::size_t end, int threads);

    // The next range to work on; nullopt once every index has been handed out.
    std::optional<Range> take();

private:
    std::atomic<std::size_t> next_;
    std::size_t end_;
    std::size_t rangeLength_;
};

// How many threads to read `images` files on, given the waiting share (see waitingShareOf) of
// the first reads: one per core where reads keep a core busy, many more where they wait on
// a device or a network; never so many that a thread has little to do.
int readThreadsFor(std::size_t images, double waitingShare);

// The share of a step's wall-clock time that the calling thread spent waiting instead of
// running: near 0 for work the processor does, near 1 for reads a device or a network
// answers.
double waitingShareOf(const std::function<void()>& step);

} // namespace catalogue
