#include "catalogue/StorageWaits.h"

#include <algorithm>
#include <sys/resource.h>
#include <thread>

namespace catalogue {

namespace {

// Where reads wait, this many are kept in flight: a share serves them side by side, and a
// device that serves one at a time is kept busy.
constexpr std::size_t kReadThreadsForWaitingStorage = 64;
// Below this many images per reader, starting a thread costs more than it saves, unless
// the thread spends its time waiting.
constexpr std::size_t kLeastImagesPerThread = 16;

} // namespace

int readThreadsFor(std::size_t images, bool readsWait) {
    if (readsWait)
        return int(std::clamp<std::size_t>(images, 1, kReadThreadsForWaitingStorage));
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    return int(std::clamp<std::size_t>(images / kLeastImagesPerThread, 1, cores));
}

long waitsDuring(const std::function<void()>& step) {
    rusage before{};
    getrusage(RUSAGE_THREAD, &before);
    step();
    rusage after{};
    getrusage(RUSAGE_THREAD, &after);
    return after.ru_nvcsw - before.ru_nvcsw;
}

} // namespace catalogue
