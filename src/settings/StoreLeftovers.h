#pragma once

#include <QString>

namespace settings {

// A launcher killed in the middle of a save leaves its scratch file and its lock behind. Each
// scratch file is named after the launcher that writes it, so a later save can tell those of
// launchers that are gone and remove them.

// This launcher's next scratch file for the file storeName (a name, not a path): storeName,
// then the boot, the process, its start time and a count of this process's saves, and ".new":
// "Tebrix.conf.1a2b3c4d-4242-1234567-1.new".
QString scratchFileName(const QString& storeName);

// Removes from the folder of storePath what launchers that are gone left of a save: their
// scratch files (of this boot when their process has ended; else, as of another machine
// that shares the folder, once older than a stale lock), stale locks of QLockFile's removal
// of a stale lock (storePath ".lock.rmlock", ".rmlock.rmlock", ...), and the scratch files
// of earlier builds, which used QSettings' random names, once older than a stale lock.
void removeLeftovers(const QString& storePath);

} // namespace settings
