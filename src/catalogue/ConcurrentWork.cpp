#include "catalogue/ConcurrentWork.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace catalogue {

namespace {

// Ranges short enough that the threads finish close together, long enough that taking one
// costs nothing next to the reads in it.
constexpr std::size_t kRangesPerThread = 8;
constexpr std::size_t kLongestRange = 64;

} // namespace

IndexRanges::IndexRanges(std::size_t count, int threads)
    : count_(count),
      rangeLength_(std::clamp<std::size_t>(
          count / (std::size_t(std::max(threads, 1)) * kRangesPerThread), 1, kLongestRange)) {}

std::optional<IndexRanges::Range> IndexRanges::take() {
    const std::size_t begin = next_.fetch_add(rangeLength_, std::memory_order_relaxed);
    if (begin >= count_)
        return std::nullopt;
    return Range{begin, std::min(begin + rangeLength_, count_)};
}

void runOnThreads(int threads, const std::function<void()>& body) {
    std::vector<std::jthread> helpers;
    helpers.reserve(std::size_t(std::max(threads - 1, 0)));
    try {
        for (int i = 1; i < threads; ++i)
            helpers.emplace_back(body);
    } catch (const std::system_error&) {
        // Out of threads: the ones started and this one share the work.
    }
    body();
    // Each helper is joined as the vector goes.
}

} // namespace catalogue
