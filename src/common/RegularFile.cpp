#include "common/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

RegularFile::Status statusOfError(int error) {
    switch (error) {
    case ENOENT:
        return RegularFile::Status::Absent;
    case ENOTDIR:
    case ELOOP:
    case ENXIO: // a socket
        return RegularFile::Status::NotRegular;
    default:
        return RegularFile::Status::Unreadable;
    }
}

std::optional<struct stat> regularStatus(int fd) {
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return info;
}

std::optional<qint64> regularSize(int fd) {
    const std::optional<struct stat> info = regularStatus(fd);
    return info ? std::optional<qint64>(info->st_size) : std::nullopt;
}

// The type and size the kernel already holds for an open file. A plain fstat makes a FUSE
// or NFS file system ask the device or the server again, one more request for every image
// of a listing; the type of a file never changes, and the size is not needed for a title.
std::optional<qint64> cachedRegularSize(int fd) {
    struct statx info;
    if (statx(fd, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_TYPE | STATX_SIZE, &info) != 0)
        return regularSize(fd);
    if (!(info.stx_mask & STATX_TYPE) || !S_ISREG(info.stx_mode))
        return std::nullopt;
    return qint64(info.stx_size);
}

} // namespace

RegularFile::RegularFile(int folderFd, const char* name, bool knownRegular) {
    open(folderFd, name, knownRegular);
}

RegularFile::RegularFile(const QByteArray& path) {
    open(AT_FDCWD, path.constData(), false);
}

void RegularFile::open(int folderFd, const char* name, bool knownRegular) {
    struct stat info;
    if (!knownRegular) {
        if (fstatat(folderFd, name, &info, 0) != 0) {
            // Cannot even be looked at: not a file of ours, but tell a missing one apart.
            status_ = errno == ENOENT ? Status::Absent : Status::NotRegular;
            return;
        }
        if (!S_ISREG(info.st_mode))
            return;
    }
    // A name the listing saw as a regular file is not followed should it have become a link
    // since: the link might lead to a device, and opening one can already do something.
    fd_ = openat(folderFd, name,
                 O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (knownRegular ? O_NOFOLLOW : 0));
    if (fd_ < 0) {
        // Gone since it was looked at, or present but closed to us.
        status_ = statusOfError(errno);
        return;
    }
    if (knownRegular) {
        const std::optional<qint64> size = cachedRegularSize(fd_);
        if (!size)
            return;
        size_ = *size;
    } else {
        const std::optional<struct stat> info = regularStatus(fd_);
        if (!info)
            return;
        size_ = info->st_size;
        permissions_ = info->st_mode & 07777;
    }
    status_ = Status::Regular;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

qsizetype RegularFile::read(qint64 offset, char* buffer, qsizetype length) const {
    if (status_ != Status::Regular)
        return 0;
    qsizetype done = 0;
    while (done < length) {
        const ssize_t got = pread(fd_, buffer + done, length - done, offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

std::optional<QByteArray> RegularFile::readAll(qsizetype limit) const {
    if (status_ != Status::Regular || size_ > limit)
        return std::nullopt;
    // One byte past the limit tells a file that grew since it was opened.
    QByteArray content(size_ + 1, Qt::Uninitialized);
    qsizetype length = 0;
    for (;;) {
        if (length == content.size()) {
            if (length > limit)
                return std::nullopt;
            content.resize(std::min<qsizetype>(length * 2, limit + 1));
        }
        const ssize_t got = pread(fd_, content.data() + length, content.size() - length, length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        length += got;
    }
    content.truncate(length);
    return content;
}

} // namespace common
