#pragma once

#include <QByteArray>
#include <QList>

#include <spawn.h>
#include <sys/types.h>

namespace launch {

// posix_spawn's file actions and attributes, freed with this.
struct SpawnSettings {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSettings();
    ~SpawnSettings();
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;
};

// Starts the program at PATH with ARGV (its name first) in WORKINGFOLDER, in a session of its
// own (no terminal's hang-up ends it), with default signal handling and an empty signal mask,
// whatever the launcher set for itself, and the file actions of SETTINGS. -1 when it cannot be
// started.
pid_t spawnProcess(SpawnSettings& settings, const QByteArray& path, const QList<QByteArray>& argv,
                   const QByteArray& workingFolder);

// A pidfd of the process: readable once it has ended. -1 on a kernel without pidfds.
int openPidFd(pid_t pid);

} // namespace launch
