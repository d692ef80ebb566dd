/*
 * Caps glibc malloc arenas at the core count plus one.
 */
#include "common/MallocArenas.h"

#include <algorithm>
#include <malloc.h>
#include <thread>

namespace common {

void limitMallocArenas() {
    const int cores = int(std::max(1U, std::thread::hardware_concurrency()));
    mallopt(M_ARENA_MAX, cores + 1);
}

} // namespace common
