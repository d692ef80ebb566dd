#include "launch/OutputKeeper.h"

#include "launch/KeptOutput.h"
#include "launch/ProcessSpawn.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace launch {

namespace {

// Where the keeper finds the page: its standard input is the pipe, its standard error the
// launcher's.
constexpr int kPageDescriptor = 3;

bool writeAll(int descriptor, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

// The keeper's whole life: until every holder of the pipe has closed it. A terminal that
// goes away (EIO) only ends the passing on; the output is still read to its end.
int keepOutput() {
    KeptOutputWriter kept(kPageDescriptor);
    bool passOn = isatty(STDERR_FILENO) == 1;
    static char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0 ? 0 : 1;
        kept.append(buffer, std::size_t(got));
        if (passOn)
            passOn = writeAll(STDERR_FILENO, buffer, std::size_t(got));
    }
}

// Runs before main in every program that links the launcher, so each of them (the launcher,
// and the tests that start programs) is its own keeper. Started under kKeeperName, the
// process keeps the output and ends without ever reaching main or building anything of the
// launcher's.
[[gnu::constructor]] void runAsKeeperWhenNamedSo() {
    if (std::strcmp(program_invocation_short_name, kKeeperName) == 0)
        _exit(keepOutput());
}

} // namespace

std::optional<OutputKeeper> startOutputKeeper() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    OutputKeeper keeper{ends[1], createKeptOutputPage(), -1};
    if (keeper.page >= 0) {
        SpawnSettings settings;
        posix_spawn_file_actions_adddup2(&settings.actions, ends[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&settings.actions, STDOUT_FILENO, "/dev/null", O_WRONLY,
                                         0);
        posix_spawn_file_actions_adddup2(&settings.actions, keeper.page, kPageDescriptor);
        // This very program, whatever became of its file since it started. In "/", so that
        // it keeps no folder of images busy (a card could not be unmounted).
        keeper.pid = spawnProcess(settings, "/proc/self/exe", {kKeeperName}, "/");
    }
    close(ends[0]);
    if (keeper.pid > 0)
        return keeper;
    close(ends[1]);
    if (keeper.page >= 0)
        close(keeper.page);
    return std::nullopt;
}

void endOutputKeeper(OutputKeeper& keeper) {
    close(keeper.pipeInput);
    close(keeper.page);
    waitpid(keeper.pid, nullptr, 0);
}

} // namespace launch
