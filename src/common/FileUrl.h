#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace common {

// A path as the system spells it, in bytes, made absolute against the working folder, so that
// a relative one (ProgramFolder ".") is named in full, whatever its length and whether or not
// its names are valid UTF-8. Empty for an empty path and when the working folder cannot be
// read.
QByteArray absolutePath(const QString& path);
// The same for a path already in bytes.
QByteArray absolutePathBytes(QByteArray path);

// An absolute path with its links and "." and ".." resolved, where the system can name the
// file so (it exists, and the result is within PATH_MAX); the path as given otherwise.
QByteArray realPath(const QByteArray& absolute);

// The file URL of absolutePath(path), built from its bytes percent-encoded, so that every
// byte of the name survives in the URL's encoded form. An empty URL where absolutePath is
// empty.
QUrl localFileUrl(const QString& path);

} // namespace common
