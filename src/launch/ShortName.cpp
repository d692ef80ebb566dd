#include "launch/ShortName.h"

#include "launch/ShellWords.h"

#include <QFile>

#include <sys/stat.h>

namespace launch {

namespace {

// The path as it is given: QFileInfo makes a relative path absolute first, and "./name" in a
// folder deeper than PATH_MAX then names nothing.
bool exists(const QString& path) {
    struct stat info;
    return stat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

QString ShortName(const QString& path, const ShowMessage& showMessage) {
    if (exists(path))
        return shellQuoted(path);
    showMessage(shortNameErrorText());
    return {};
}

} // namespace launch
