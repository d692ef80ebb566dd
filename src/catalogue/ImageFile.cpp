/*
 * Opens a name inside a folder as a read-only regular file and reads bytes at given offsets; the
 * status set by the constructor decides whether reads return anything.
 */
#include "catalogue/ImageFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalogue {

ImageFile::ImageFile(int folderFd, const char* name, bool knownRegular) {
    struct stat info;
    // fstatat follows links, so a name that is no regular file stays NotImage and is never opened.
    if (!knownRegular && (fstatat(folderFd, name, &info, 0) != 0 || !S_ISREG(info.st_mode)))
        return;
    fd_ = openat(folderFd, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        // Gone since it was listed: not an image. Present but closed to us: still listed.
        status_ = (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) ? Status::NotImage
                                                                          : Status::Unreadable;
        return;
    }
    // The type is checked again on the descriptor itself; a non-regular file stays NotImage.
    if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))
        return;
    size_ = info.st_size;
    status_ = Status::Image;
}

ImageFile::~ImageFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

qsizetype ImageFile::read(qint64 offset, char* buffer, qsizetype length) const {
    if (status_ != Status::Image)
        return 0;
    qsizetype done = 0;
    while (done < length) {
        // On EINTR the read is retried, and a short read continues at offset + done until length,
        // the end or an error.
        const ssize_t got = pread(fd_, buffer + done, length - done, offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

} // namespace catalogue
