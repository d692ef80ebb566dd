#pragma once

#include <QByteArray>
#include <QString>

namespace common {

// The parts of a path, taken apart at its last slash, in bytes as the system spells them or
// as text. Nothing is looked up: a link or ".." stays as written.

// The folder part: "." for a bare name (it lies in the working folder), "/" for a name in
// the root.
QByteArray folderOf(const QByteArray& path);

// The last name: all after the last slash; the whole path where it holds none.
QByteArray baseName(const QByteArray& path);
QString baseName(const QString& path);

// An absolute path with its empty and "." names dropped and each ".." taking away the name
// before it, by its names alone: "/a//b/./c/../" is "/a/b".
QByteArray lexicalPath(const QByteArray& absolute);

// The name a folder is shown by in captions and menus: its base name, or the path itself
// for the root, whose base name is empty.
QString shownFolderName(const QString& folder);

} // namespace common
