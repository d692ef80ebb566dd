#pragma once

#include <QtGlobal>

namespace catalogue {

// A cartridge image opened for reading raw bytes, closed when the object goes.
// Only a regular file counts as an image: the type and size are those of the opened
// descriptor, so a name that was swapped for a FIFO, a device or a folder after it was
// listed is refused here, and opening never blocks.
class ImageFile {
public:
    enum class Status { Image, NotImage, Unreadable };

    // Opens a name inside an open folder (AT_FDCWD: a path). knownRegular: the listing
    // already saw a regular file, so the look before opening (which keeps devices behind
    // links closed) is skipped.
    ImageFile(int folderFd, const char* name, bool knownRegular = false);
    ~ImageFile();
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    Status status() const { return status_; }
    qint64 size() const { return size_; }

    // Reads up to length bytes at offset; returns how many were read (0 at the end or on
    // an error).
    qsizetype read(qint64 offset, char* buffer, qsizetype length) const;

private:
    int fd_ = -1;
    qint64 size_ = 0;
    Status status_ = Status::NotImage;
};

} // namespace catalogue
