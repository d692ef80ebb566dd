// Keeps one core busy the way a compiler in a build does, at normal priority, until it is
// stopped or whoever started it ends: the load under which the selection benchmark runs a
// second time.
//
// A loop of ours rather than g++ compiling one of our sources: it needs neither a compiler
// nor a configured tree at run time, it never sleeps, so it is at least as hard on the
// window's threads as a compiler that now and then waits on a file, and it keeps up the same
// load from start to end instead of stopping between compilations. Like a compiler it works
// through more memory than the caches hold, so the window's threads also find the caches
// cold.
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace {

// More than the last-level cache of a small machine, as a compiler's trees and tables are.
constexpr std::size_t kWorkingSetWords = (32U << 20U) / sizeof(std::uint64_t);

// A load left behind by a benchmark that was killed would skew whatever runs next.
bool EndWithParent() {
    const pid_t parent = getppid();
    return prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == parent;
}

} // namespace

int main() {
    if (!EndWithParent())
        return 1;
    std::vector<std::uint64_t> memory(kWorkingSetWords, 1);
    // Volatile: a loop without end must do something the compiler may not leave out.
    volatile std::uint64_t* const words = memory.data();
    // Scattered reads and writes that depend on each other, as pointer-chasing code does.
    std::uint64_t state = 88172645463325252ULL;
    for (;;) {
        state ^= state << 13U;
        state ^= state >> 7U;
        state ^= state << 17U;
        const std::size_t at = state % kWorkingSetWords;
        words[at] = words[at] + state;
        state += words[at];
    }
}
