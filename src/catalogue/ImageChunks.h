#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace catalogue {

// Hands out the indices 0 to count - 1 to reader threads: each takes a chunk of them and
// works through it; once no chunk is left, a reader helps with whatever chunk still has
// indices, so a thread that hangs on one file holds up nothing else. Every index is handed
// out exactly once.
class ImageChunks {
public:
    // Where a reader is: the chunk it works in.
    struct Cursor {
        std::size_t chunk = SIZE_MAX;
    };

    explicit ImageChunks(std::size_t count);

    // The reader's next index; nullopt once every index has been handed out.
    std::optional<std::size_t> next(Cursor& cursor);
    bool allHandedOut() const;

private:
    struct Chunk {
        std::atomic<std::size_t> next;
        std::size_t end;
    };
    bool take(Cursor& cursor, std::size_t chunk);

    std::size_t count_;
    std::size_t chunkCount_;
    std::unique_ptr<Chunk[]> chunks_;
    std::atomic<std::size_t> nextChunk_{0};
};

} // namespace catalogue
