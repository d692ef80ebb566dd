#pragma once

#include <cstddef>
#include <functional>

namespace catalogue {

// How many readers to read `images` files with: one per core where the reads do not wait
// (readsWait false), never so many that a reader has little to do; where they wait on a
// device or a network, one per image up to many more, so that many requests are in flight
// at once whatever the number of images.
int readThreadsFor(std::size_t images, bool readsWait);

// How many times the calling thread waited of its own accord (on a device, a network, a
// lock) during step. Reads from the page cache never wait; a thread that is only
// preempted by other work on a busy machine does not count.
long waitsDuring(const std::function<void()>& step);

} // namespace catalogue
