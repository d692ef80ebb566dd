#include "settings/StoreFile.h"

#include "common/RegularFile.h"
#include "settings/StoreLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settings {

namespace {

// The file a link at path leads to, through links to links; path itself when it is none.
QString finalPath(const QString& path) {
    QString final = path;
    for (int depth = 0; depth < 40; ++depth) {
        const QString target = QFileInfo(final).symLinkTarget();
        if (target.isEmpty())
            return final;
        final = target;
    }
    return path; // a loop: the rename replaces the link, as a store of its own
}

bool writeWhole(int fd, const QByteArray& text) {
    qsizetype done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.constData() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Written, synced and closed, each checked: a disk without room or a share that fails late
// says so here, before the file can take the store's place.
bool writeNewFile(const QByteArray& path, const QByteArray& text,
                  std::optional<unsigned> permissions) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          permissions ? 0600 : 0666);
    if (fd < 0)
        return false;
    const bool written =
        (!permissions || fchmod(fd, *permissions) == 0) && writeWhole(fd, text) && fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

} // namespace

StoreContent readStoreFile(const QString& path) {
    const common::RegularFile file(QFile::encodeName(path));
    if (file.status() == common::RegularFile::Status::Absent)
        return {StoreContent::State::Missing, {}};
    const std::optional<QByteArray> text = file.readAll(kStoreSizeLimit);
    if (!text)
        return {StoreContent::State::Unusable, {}};
    return {StoreContent::State::Read, *text, file.permissions()};
}

bool replaceStoreFile(const QString& path, const QByteArray& text,
                      std::optional<unsigned> permissions) {
    if (text.size() > kStoreSizeLimit)
        return false;
    const QString final = finalPath(path);
    const QFileInfo finalFile(final);
    const QByteArray scratch =
        QFile::encodeName(finalFile.dir().filePath(scratchFileName(finalFile.fileName())));
    if (writeNewFile(scratch, text, permissions) &&
        ::rename(scratch.constData(), QFile::encodeName(final).constData()) == 0)
        return true;
    ::unlink(scratch.constData());
    return false;
}

} // namespace settings
