#include "catalogue/ImageChunks.h"

#include <algorithm>

namespace catalogue {

namespace {

// Chunks long enough that taking one costs nothing next to its reads, short enough that
// the readers finish close together.
constexpr std::size_t kShortestChunk = 8;
constexpr std::size_t kLongestChunk = 64;
constexpr std::size_t kChunksPerFolder = 256;

} // namespace

ImageChunks::ImageChunks(std::size_t count) : count_(count) {
    const std::size_t length = std::clamp(count / kChunksPerFolder, kShortestChunk, kLongestChunk);
    chunkCount_ = (count + length - 1) / length;
    chunks_ = std::make_unique<Chunk[]>(chunkCount_);
    for (std::size_t c = 0; c < chunkCount_; ++c) {
        chunks_[c].next = c * length;
        chunks_[c].end = std::min(count, (c + 1) * length);
    }
}

// Points the cursor at a chunk; whether that chunk has indices left.
bool ImageChunks::take(Cursor& cursor, std::size_t chunk) {
    cursor.chunk = chunk;
    return chunks_[chunk].next.load(std::memory_order_relaxed) < chunks_[chunk].end;
}

// The claim on an index is the one step readers share, a count in its chunk: it only ever
// meets another reader at the end of the read, when one helps with a chunk that another is
// still in, so it costs next to nothing beside the read it hands out.
std::optional<std::size_t> ImageChunks::next(Cursor& cursor) {
    for (;;) {
        if (cursor.chunk < chunkCount_) {
            Chunk& chunk = chunks_[cursor.chunk];
            const std::size_t i = chunk.next.fetch_add(1, std::memory_order_relaxed);
            if (i < chunk.end)
                return i;
        }
        if (const std::size_t fresh = nextChunk_.fetch_add(1, std::memory_order_relaxed);
            fresh < chunkCount_) {
            take(cursor, fresh);
            continue;
        }
        std::size_t open = 0;
        while (open < chunkCount_ && !take(cursor, open))
            ++open;
        if (open == chunkCount_)
            return std::nullopt;
    }
}

bool ImageChunks::allHandedOut() const {
    for (std::size_t c = 0; c < chunkCount_; ++c) {
        if (chunks_[c].next.load(std::memory_order_relaxed) < chunks_[c].end)
            return false;
    }
    return true;
}

} // namespace catalogue
