#pragma once

#include <QByteArray>
#include <QString>

namespace common {

// The folder that holds the running executable: it is searched for cartridge images, holds
// the documentation file and is the working folder of what the launcher starts. Found from
// the executable itself, never from the working folder, with links resolved.
//
// Where Qt cannot hold the folder's name (not valid UTF-8), or a file path in it could be
// longer than the system takes whole (PATH_MAX), the process changes into the folder (a
// stretch of folders at a time where its own path is that long too) and the
// result is ".", so that every path built on it still names the right file.
//
// Empty when the folder cannot be found: /proc is not mounted, or the executable's path is
// too long for its link to be read back and the path it was started by does not lead to it.
// An empty folder holds no files (see pathInFolder), so nothing is listed or started.
//
// Call once, at start-up, before anything changes the working folder.
QString resolveProgramFolder();

// The name by which the program uses a folder (in bytes, as the system spells it): the name
// itself where Qt can hold it and every file path in it stays within PATH_MAX; otherwise the
// process changes into the folder and the name is ".". Empty when it cannot change into it.
// Every folder the program lists or starts games in goes through here, so every path it
// forms is short enough for the system to take whole.
QString usableFolder(const QByteArray& folder);

// A file in a folder: folder, separator, name. Empty for an empty folder.
QString pathInFolder(const QString& folder, const QString& fileName);

// The running executable's path, from its own link; empty when that cannot be read.
QByteArray executablePath();

} // namespace common
