#pragma once

#include <QtGlobal>

#include <memory>

struct open_how;

namespace catalogue {

// Listed reads through io_uring, a slot each: the open of a name into a fixed-file slot of
// the ring's own, the read of a few bytes into the slot's buffer and the close go to the
// kernel linked, so that one system call carries many of them and the page cache answers
// them within it. Every ring of the program is one of these.
//
// The kernel writes into a slot's buffer until the slot's three requests have come back,
// and a request whose file hangs may never come back: a ring let go while any request is
// out is kept, buffers and all, for as long as the program runs, as a reading thread that
// hangs is. Nothing frees it on any path. A ring the kernel took only part of a submission
// from is broken: what it took still comes back, the rest never goes, and it takes no more.
// One thread at a time uses a ring.
class ReadRing {
public:
    enum class Step { Open, Read, Close };
    struct Completion {
        int slot;
        Step step;
        int result; // as the system call's: 0 or bytes, or -errno
    };

    // Null where io_uring cannot be had: an older kernel, or a system that forbids it.
    static std::unique_ptr<ReadRing> create(int slots, int bufferLength);
    ~ReadRing();
    ReadRing(const ReadRing&) = delete;
    ReadRing& operator=(const ReadRing&) = delete;

    char* buffer(int slot);
    bool busy(int slot) const; // some of the slot's requests have not come back
    bool busy() const;         // some slot's have not
    bool broken() const;

    // Queues the slot's read: the open of name in folderFd (AT_FDCWD: name is a path) as how
    // says, the read of length bytes at offset into the slot's buffer, and the close, which
    // follows a failed read too. The slot must not be busy.
    void queue(int slot, int folderFd, const char* name, const open_how& how, qint64 offset,
               unsigned length);
    // Hands what is queued to the kernel, which copies the names, and waits until at least
    // `wait` completions have come. False when the ring is broken.
    bool submit(unsigned wait);
    // Waits for a completion, handing nothing over. False when waiting failed: the ring is
    // broken then, and what is out may come back later.
    bool wait();
    // Takes up to max of the completions that have come, in the order they came; how many.
    int take(Completion* completions, int max);

    // How many rings are kept for the kernel.
    static int kept();

    struct State; // the ring and its buffers: what is kept

private:
    explicit ReadRing(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// The requests of one slot's read, each of which comes back once.
inline constexpr int kRequestsPerRead = 3;

} // namespace catalogue
