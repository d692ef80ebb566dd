#pragma once

#include <QByteArray>
#include <QUrl>

namespace common {

// Whether the program file at EXECUTABLE (an absolute path in bytes) is an installed one:
// its guide lies where installing puts it, in share/doc/tebrix beside the program's bin
// folder (`cmake --install`, the Debian package, tools/install.sh). A copy of the program in
// a folder of images, and a build, have none there. This is the one test of "installed".
bool isInstalledProgram(const QByteArray& executable);

// The user guide of the program file at EXECUTABLE, as an absolute path in bytes: the
// installed one for an installed program, else the one beside the program (a copy in a
// folder of images, or a build), whether or not it is there. Empty for an empty path.
QByteArray guideOfProgram(const QByteArray& executable);

// The same two for the running program; false and empty when its file cannot be found.
bool runsInstalled();
QByteArray programGuide();

// programGuide as the file URL the About box's Doc opens; empty where programGuide is.
QUrl programGuideUrl();

} // namespace common
