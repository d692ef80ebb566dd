#pragma once

#include <atomic>
#include <cstddef>

namespace catalogue {

// How far a folder read has come, for a progress display, and the way to call it off. The
// read writes it; any thread may read it.
struct ReadProgress {
    std::atomic<bool> listed{false};    // the listing is done: `images` is final
    std::atomic<std::size_t> images{0}; // the images the listing found
    std::atomic<std::size_t> read{0};   // how many of them have been read
    std::atomic<bool> cancelled{false}; // a newer read replaces this one: start no more reads
};

} // namespace catalogue
