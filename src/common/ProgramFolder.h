#pragma once

#include <QString>

namespace common {

// The folder that holds the running executable: it is searched for cartridge images and
// holds the documentation file. Taken from the executable's own link, not from the working
// folder. Qt cannot hold a folder path that is not valid UTF-8; for such a folder the
// process changes into it and the result is ".", so that every path built on it still
// names the right files. Call once, at start-up.
QString resolveProgramFolder();

// A file in a folder: folder, separator, name.
QString pathInFolder(const QString& folder, const QString& fileName);

} // namespace common
