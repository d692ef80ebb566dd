#pragma once

#include <QByteArray>

#include <fcntl.h>

#include <optional>

namespace common {

// A regular file opened for reading raw bytes, closed when the object goes. The type and size
// are those of the opened descriptor, so a name that was swapped for a FIFO, a device or a
// folder after it was looked at is refused here, and opening never blocks.
class RegularFile {
public:
    enum class Status {
        Regular,    // open, readable
        Absent,     // nothing by that name
        NotRegular, // a folder, FIFO, socket, device, or a link that leads nowhere
        Unreadable, // a file that is there but closed to us
    };

    // Opens a name inside an open folder (AT_FDCWD: a path), looked at first so that a link
    // to a device is never opened.
    RegularFile(int folderFd, const char* name);
    // Opens a path. Paths the program forms are short enough to be taken whole: a folder in
    // which they could be longer is used as "." (see usableFolder).
    explicit RegularFile(const QByteArray& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    Status status() const { return status_; }
    bool isRegular() const { return status_ == Status::Regular; }
    int fd() const { return fd_; }
    qint64 size() const { return size_; }
    // The file's permission bits.
    unsigned permissions() const { return permissions_; }

    // Reads up to length bytes at offset; returns how many were read (0 at the end or on
    // an error).
    qsizetype read(qint64 offset, char* buffer, qsizetype length) const;

    // The whole file when it holds at most limit bytes (read to its end, not to the size it
    // had when opened); nullopt when it holds more or cannot be read.
    std::optional<QByteArray> readAll(qsizetype limit) const;

private:
    void open(int folderFd, const char* name);

    int fd_ = -1;
    qint64 size_ = 0;
    unsigned permissions_ = 0;
    Status status_ = Status::NotRegular;
};

// What reading a listed file gave: its status, and how many bytes were read.
struct ListedRead {
    RegularFile::Status status;
    qsizetype length;
};

// Reads up to length bytes at offset of a name that a folder listing saw as a regular file,
// in three system calls: open, read, close. The type is not asked for again (that look was
// an eighth of the processor time of a warm folder's read): a link found there now is
// refused, and a folder or FIFO put there since refuses the read, both NotRegular. A device
// node put there since, which only the system's administrator can do, is read like a file.
// Opening never blocks.
ListedRead readListedFile(int folderFd, const char* name, qint64 offset, char* buffer,
                          qsizetype length);

// How a listed name is opened: never followed should it have become a link since the
// listing (the link might lead to a device, and opening one can already do something), and
// never waiting for a FIFO's writer.
inline constexpr int kListedOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW;

// What the open and the read of a listed read gave, as readListedFile reports it, from
// their results: openResult 0 or -errno, readResult the bytes read or -errno.
ListedRead listedReadOutcome(int openResult, qsizetype readResult);

} // namespace common
