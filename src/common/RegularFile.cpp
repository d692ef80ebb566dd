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

// Reads up to length bytes at offset; nullopt, with errno set, when the first read fails.
std::optional<qsizetype> readAt(int fd, qint64 offset, char* buffer, qsizetype length) {
    qsizetype done = 0;
    while (done < length) {
        const ssize_t got = pread(fd, buffer + done, length - done, offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && done == 0)
            return std::nullopt;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

// A folder, a FIFO or another object that is no file refuses to be read at an offset; any
// other failure is one of a file that is there but cannot be read.
RegularFile::Status statusOfReadError(int error) {
    switch (error) {
    case EISDIR:
    case ESPIPE:
    case EINVAL:
        return RegularFile::Status::NotRegular;
    default:
        return RegularFile::Status::Unreadable;
    }
}

} // namespace

RegularFile::RegularFile(int folderFd, const char* name) {
    open(folderFd, name);
}

RegularFile::RegularFile(const QByteArray& path) {
    open(AT_FDCWD, path.constData());
}

void RegularFile::open(int folderFd, const char* name) {
    struct stat info;
    if (fstatat(folderFd, name, &info, 0) != 0) {
        // Cannot even be looked at: not a file of ours, but tell a missing one apart.
        status_ = errno == ENOENT ? Status::Absent : Status::NotRegular;
        return;
    }
    if (!S_ISREG(info.st_mode))
        return;
    fd_ = openat(folderFd, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        // Gone since it was looked at, or present but closed to us.
        status_ = statusOfError(errno);
        return;
    }
    const std::optional<struct stat> opened = regularStatus(fd_);
    if (!opened)
        return;
    size_ = opened->st_size;
    permissions_ = opened->st_mode & 07777;
    status_ = Status::Regular;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

qsizetype RegularFile::read(qint64 offset, char* buffer, qsizetype length) const {
    if (status_ != Status::Regular)
        return 0;
    return readAt(fd_, offset, buffer, length).value_or(0);
}

ListedRead readListedFile(int folderFd, const char* name, qint64 offset, char* buffer,
                          qsizetype length) {
    const int fd = openat(folderFd, name, kListedOpenFlags | O_CLOEXEC);
    if (fd < 0)
        return listedReadOutcome(-errno, 0);
    const std::optional<qsizetype> got = readAt(fd, offset, buffer, length);
    const int readError = got ? 0 : errno;
    ::close(fd);
    return listedReadOutcome(0, got ? *got : -readError);
}

ListedRead listedReadOutcome(int openResult, qsizetype readResult) {
    if (openResult < 0)
        return {statusOfError(-openResult), 0};
    if (readResult < 0)
        return {statusOfReadError(int(-readResult)), 0};
    return {RegularFile::Status::Regular, readResult};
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
