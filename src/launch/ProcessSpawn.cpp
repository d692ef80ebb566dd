#include "launch/ProcessSpawn.h"

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace launch {

SpawnSettings::SpawnSettings() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
}

SpawnSettings::~SpawnSettings() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
}

// posix_spawn rather than fork and exec of our own: it is safe in a process with threads, and
// it reports a program that cannot be executed (ENOEXEC, EACCES) as its result.
pid_t spawnProcess(SpawnSettings& settings, const QByteArray& path, const QList<QByteArray>& argv,
                   const QByteArray& workingFolder) {
    posix_spawn_file_actions_addchdir_np(&settings.actions, workingFolder.constData());
    sigset_t mask;
    sigemptyset(&mask);
    posix_spawnattr_setsigmask(&settings.attributes, &mask);
    sigfillset(&mask);
    posix_spawnattr_setsigdefault(&settings.attributes, &mask);
    posix_spawnattr_setflags(&settings.attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> words;
    for (const QByteArray& word : argv)
        words.push_back(const_cast<char*>(word.constData()));
    words.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, path.constData(), &settings.actions, &settings.attributes, words.data(),
                    environ) != 0)
        return -1;
    return pid;
}

// Debian 12's <sys/pidfd.h> declares pidfd_open without C linkage; the system call is the
// same everywhere.
int openPidFd(pid_t pid) {
    return int(syscall(SYS_pidfd_open, pid, 0));
}

} // namespace launch
