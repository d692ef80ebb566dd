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
// file so (it exists, and the result is within PATH_MAX). Otherwise, as for a folder on a
// card that was taken out, the longest part of it that the system can resolve is resolved
// and the names after it are taken as written (see lexicalPath), so that "gone/", "gone"
// and "x//gone" still name the same folder. A path that is not absolute is given back.
QByteArray realPath(const QByteArray& absolute);

// The file URL of absolutePath(path), built from its bytes percent-encoded, so that every
// byte of the name survives in the URL's encoded form. An empty URL where absolutePath is
// empty.
QUrl localFileUrl(const QString& path);

} // namespace common
