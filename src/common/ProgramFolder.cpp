#include "common/ProgramFolder.h"

#include "common/PathNames.h"
#include "common/Utf8Text.h"

#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

// A folder path with room for a separator and the longest name a file system gives keeps
// every file path in the folder within PATH_MAX.
constexpr qsizetype kRoomForAName = 1 + NAME_MAX;

std::optional<QString> usableName(const QByteArray& folder) {
    if (folder.size() + kRoomForAName >= PATH_MAX)
        return std::nullopt;
    return utf8Text(folder);
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// When the executable's link cannot be read back (its path is longer than a page), the path
// it was started by still leads to it: relative to the working folder it was started in, and
// short enough for the start to have taken it. Its folder counts only when the name in it is
// the running executable itself, not a link to it, which may lie in another folder.
int openFolderStartedFrom() {
    const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    struct stat running;
    if (!started || stat("/proc/self/exe", &running) != 0)
        return -1;
    const QByteArray path(started);
    const int folder = open(folderOf(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat there;
    if (folder >= 0 &&
        fstatat(folder, baseName(path).constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameFile(there, running))
        return folder;
    if (folder >= 0)
        close(folder);
    return -1;
}

// The longest run of whole folder names at the front of rest that the system takes as one
// path; empty when the first name alone is too long.
qsizetype stretchLength(QByteArrayView rest) {
    if (rest.size() < PATH_MAX)
        return rest.size();
    const qsizetype slash = rest.first(PATH_MAX).lastIndexOf('/');
    return slash < 0 ? 0 : slash;
}

// Changes into a folder whose path may be longer than the system takes whole, a stretch of
// folders at a time.
bool changeInto(QByteArrayView folder) {
    while (!folder.isEmpty()) {
        const qsizetype length = stretchLength(folder);
        if (length > 0 && chdir(folder.first(length).toByteArray().constData()) != 0)
            return false;
        folder = folder.sliced(length);
        while (folder.startsWith('/'))
            folder = folder.sliced(1);
        if (length == 0 && !folder.isEmpty())
            return false; // a name longer than any a file system takes
    }
    return true;
}

QString changeIntoFolderStartedFrom() {
    const int folder = openFolderStartedFrom();
    if (folder < 0)
        return {};
    const bool changed = fchdir(folder) == 0;
    close(folder);
    return changed ? QStringLiteral(".") : QString();
}

} // namespace

QByteArray executablePath() {
    QByteArray buffer(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        if (length < buffer.size())
            return buffer.left(length);
        buffer.resize(buffer.size() * 2);
    }
}

QString resolveProgramFolder() {
    const QByteArray executable = executablePath();
    if (executable.isEmpty())
        return changeIntoFolderStartedFrom();
    return usableFolder(folderOf(executable));
}

QString usableFolder(const QByteArray& folder) {
    if (const std::optional<QString> name = usableName(folder))
        return *name;
    return changeInto(folder) ? QStringLiteral(".") : QString();
}

QString pathInFolder(const QString& folder, const QString& fileName) {
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + fileName;
}

} // namespace common
