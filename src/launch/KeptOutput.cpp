#include "launch/KeptOutput.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace launch {

namespace {

// Byte i of the output, of `written` in all, is at bytes[i % kKeptOutputBytes].
struct Copy {
    std::uint64_t written;
    char bytes[kKeptOutputBytes];
};

// A reader that never finds a copy whole in this many tries gives up and tells nothing: only
// a keeper that gets bytes without a pause could keep it from one.
constexpr int kReadAttempts = 100;

} // namespace

// Two processes share the page, so neither may wait on a lock the other holds: the keeper
// fills one copy while the launcher reads the other, and then makes it the current one. A
// reader that finds the version changed under it reads again; a keeper that stops half-way
// (stopped, or killed) leaves the current copy whole.
struct KeptOutputPage {
    std::atomic<std::uint64_t> version; // copies[version % 2] is whole
    Copy copies[2];
};
// Shared between processes, so the version must be a plain word in memory, not a lock.
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

namespace {

KeptOutputPage* mapPage(int page) {
    void* mapped =
        mmap(nullptr, sizeof(KeptOutputPage), PROT_READ | PROT_WRITE, MAP_SHARED, page, 0);
    return mapped == MAP_FAILED ? nullptr : static_cast<KeptOutputPage*>(mapped);
}

} // namespace

int createKeptOutputPage() {
    const int page = memfd_create("tebrix-output", MFD_CLOEXEC);
    if (page >= 0 && ftruncate(page, sizeof(KeptOutputPage)) != 0) {
        close(page);
        return -1;
    }
    return page; // zeros: version 0, nothing written
}

KeptOutputWriter::KeptOutputWriter(int page) : page_(mapPage(page)) {}

KeptOutputWriter::~KeptOutputWriter() {
    if (page_ != nullptr)
        munmap(page_, sizeof(KeptOutputPage));
}

void KeptOutputWriter::append(const char* bytes, std::size_t size) {
    if (page_ == nullptr)
        return;
    const std::uint64_t version = page_->version.load(std::memory_order_relaxed);
    // The copy about to be filled may be the one a reader of the version before is reading:
    // it must see the version change before any of these writes (a seqlock's writer fence).
    std::atomic_thread_fence(std::memory_order_release);
    Copy& next = page_->copies[(version + 1) % 2];
    next = page_->copies[version % 2];
    const std::size_t kept = std::min(size, kKeptOutputBytes);
    const char* from = bytes + (size - kept);
    std::uint64_t at = next.written + (size - kept);
    for (std::size_t done = 0; done < kept;) {
        const std::size_t place = at % kKeptOutputBytes;
        const std::size_t run = std::min(kept - done, kKeptOutputBytes - place);
        std::memcpy(next.bytes + place, from + done, run);
        done += run;
        at += run;
    }
    next.written += size;
    page_->version.store(version + 1, std::memory_order_release);
}

KeptOutput readKeptOutput(int page) {
    KeptOutputPage* shared = mapPage(page);
    if (shared == nullptr)
        return {};
    Copy copy{};
    bool whole = false;
    for (int attempt = 0; attempt < kReadAttempts && !whole; ++attempt) {
        const std::uint64_t version = shared->version.load(std::memory_order_acquire);
        std::memcpy(&copy, &shared->copies[version % 2], sizeof(Copy));
        std::atomic_thread_fence(std::memory_order_acquire);
        whole = shared->version.load(std::memory_order_relaxed) == version;
    }
    munmap(shared, sizeof(KeptOutputPage));
    if (!whole)
        return {};
    if (copy.written <= kKeptOutputBytes)
        return {QByteArray(copy.bytes, qsizetype(copy.written)), false};
    const std::size_t oldest = copy.written % kKeptOutputBytes;
    QByteArray bytes(copy.bytes + oldest, qsizetype(kKeptOutputBytes - oldest));
    bytes.append(copy.bytes, qsizetype(oldest));
    return {bytes, true};
}

} // namespace launch
