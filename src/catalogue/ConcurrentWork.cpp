#include "catalogue/ConcurrentWork.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace catalogue {

namespace {

// Ranges short enough that the threads finish close together, long enough that taking one
// costs nothing next to the reads in it.
constexpr std::size_t kRangesPerThread = 8;
constexpr std::size_t kLongestRange = 64;
// Reads that keep the thread waiting more than this share of their time are waiting on a
// device or a network.
constexpr double kWaitingShareOfSlowStorage = 0.5;
// On a USB stick, an SD card, a network share or a cold disk each open and read waits, and
// those waits overlap: the reads are spread over many threads, far more than there are
// cores, so that many requests are in flight at once. Reads the page cache answers only
// keep a core busy, and one thread per core does them fastest.
constexpr std::size_t kReadThreadsForSlowStorage = 32;
// Below this many images per thread, starting a thread costs more than it saves.
constexpr std::size_t kLeastImagesPerThread = 16;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

IndexRanges::IndexRanges(std::size_t begin, std::size_t end, int threads)
    : next_(begin), end_(end),
      rangeLength_(std::clamp<std::size_t>(
          (end - begin) / (std::size_t(std::max(threads, 1)) * kRangesPerThread), 1,
          kLongestRange)) {}

std::optional<IndexRanges::Range> IndexRanges::take() {
    const std::size_t begin = next_.fetch_add(rangeLength_, std::memory_order_relaxed);
    if (begin >= end_)
        return std::nullopt;
    return Range{begin, std::min(begin + rangeLength_, end_)};
}

int readThreadsFor(std::size_t images, double waitingShare) {
    const std::size_t wanted = waitingShare > kWaitingShareOfSlowStorage
                                   ? kReadThreadsForSlowStorage
                                   : std::max(1U, std::thread::hardware_concurrency());
    return int(std::clamp<std::size_t>(images / kLeastImagesPerThread, 1, wanted));
}

double waitingShareOf(const std::function<void()>& step) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuSeconds();
    step();
    const double cpu = threadCpuSeconds() - cpuStart;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return wall > 0 ? std::clamp(1 - cpu / wall, 0.0, 1.0) : 0;
}

} // namespace catalogue
