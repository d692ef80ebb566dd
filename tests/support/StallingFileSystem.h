#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <linux/fuse.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A share whose server hangs on chosen files: a FUSE mount, served by a thread of the test
// through /dev/fuse, that shows a flat folder of files read-only. A file may stall in its
// open or in its read: the request is held, and its caller waits, until release(). A file may
// also be gone: listed, but looked up as missing. Names, missing names and attributes stay in
// the kernel's cache for an hour once looked up, so a test can look at a name first and have
// it cached, as a share's names are after a listing. Counts the look-ups of each name.
// Whatever is still held when the object goes fails with EIO; then the mount is taken away.
// Mounting needs root and /dev/fuse; error() says why it failed.
class StallingFileSystem {
public:
    enum class Stall { None, InOpen, InRead, Gone };
    struct File {
        QByteArray name;
        QByteArray bytes;
        Stall stall = Stall::None;
    };

    // Lists the files in the order given.
    StallingFileSystem(const QString& folder, std::vector<File> files)
        : folder_(QFile::encodeName(folder)), files_(std::move(files)) {
        fuse_ = open("/dev/fuse", O_RDWR | O_CLOEXEC);
        stop_ = eventfd(0, EFD_CLOEXEC);
        if (fuse_ < 0 || stop_ < 0) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        const QByteArray options = "fd=" + QByteArray::number(fuse_) +
                                   ",rootmode=40000,user_id=" + QByteArray::number(getuid()) +
                                   ",group_id=" + QByteArray::number(getgid());
        if (mount("tebrix-stall", folder_.constData(), "fuse.tebrix-stall", MS_NOSUID | MS_NODEV,
                  options.constData()) != 0) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        mounted_ = true;
        server_ = std::thread([this] { serve(); });
    }

    ~StallingFileSystem() {
        if (mounted_) {
            answerHeld(-EIO);
            const std::uint64_t one = 1;
            static_cast<void>(write(stop_, &one, sizeof one));
            server_.join();
            umount2(folder_.constData(), MNT_DETACH);
        }
        for (const int fd : {fuse_, stop_}) {
            if (fd >= 0)
                close(fd);
        }
    }
    StallingFileSystem(const StallingFileSystem&) = delete;
    StallingFileSystem& operator=(const StallingFileSystem&) = delete;

    bool isMounted() const { return mounted_; }
    QString error() const { return error_; }

    // Answers what is held, and from now on every request at once.
    void release() {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        answerHeld(0);
    }

    // Whether at least count requests are held within the bound.
    bool waitForHeld(int count, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, bound, [&] { return int(held_.size()) >= count; });
    }

    int lookups(const QByteArray& name) {
        const std::lock_guard lock(mutex_);
        return lookups_[name];
    }

private:
    struct Held {
        fuse_in_header header;
        fuse_read_in read; // for a read
    };
    static constexpr std::uint64_t kRoot = FUSE_ROOT_ID;
    static constexpr std::uint64_t kCachedSeconds = 3600;

    void serve() {
        std::vector<char> buffer(FUSE_MIN_READ_BUFFER + (std::size_t(1) << 20));
        for (;;) {
            pollfd waits[] = {{fuse_, POLLIN, 0}, {stop_, POLLIN, 0}};
            if (poll(waits, 2, -1) < 0 && errno != EINTR)
                return;
            if (waits[1].revents != 0)
                return;
            const ssize_t got = read(fuse_, buffer.data(), buffer.size());
            if (got < 0 && errno == ENODEV)
                return; // unmounted
            if (got < ssize_t(sizeof(fuse_in_header)))
                continue;
            fuse_in_header header;
            std::memcpy(&header, buffer.data(), sizeof header);
            answer(header, buffer.data() + sizeof header);
        }
    }

    void answer(const fuse_in_header& header, const char* in) {
        switch (header.opcode) {
        case FUSE_INIT:
            return answerInit(header, in);
        case FUSE_LOOKUP:
            return answerLookup(header, in);
        case FUSE_GETATTR:
            return answerGetattr(header);
        case FUSE_OPEN:
        case FUSE_READ:
            if (mayHold(header, in))
                return;
            return header.opcode == FUSE_OPEN ? answerOpen(header) : answerRead(header, in);
        case FUSE_OPENDIR:
            return answerOpen(header);
        case FUSE_READDIR:
            return answerReaddir(header, in);
        case FUSE_STATFS: {
            fuse_statfs_out out{};
            out.st.bsize = 4096;
            out.st.namelen = 255;
            return reply(header, 0, &out, sizeof out);
        }
        case FUSE_RELEASE:
        case FUSE_RELEASEDIR:
        case FUSE_FLUSH:
            return reply(header, 0, nullptr, 0);
        case FUSE_FORGET:
        case FUSE_BATCH_FORGET:
        case FUSE_INTERRUPT:
            return; // never answered
        default:
            return reply(header, -ENOSYS, nullptr, 0);
        }
    }

    void answerInit(const fuse_in_header& header, const char* in) {
        fuse_init_in init;
        std::memcpy(&init, in, sizeof init);
        fuse_init_out out{};
        out.major = FUSE_KERNEL_VERSION;
        out.minor = std::min<std::uint32_t>(init.minor, FUSE_KERNEL_MINOR_VERSION);
        out.max_readahead = init.max_readahead;
        // Reads ahead without waiting, as libfuse's servers do: a read that stalls then holds
        // up whoever waits for its pages, not whoever started it.
        out.flags = init.flags & FUSE_ASYNC_READ;
        out.max_background = 16;
        out.congestion_threshold = 12;
        out.max_write = 4096;
        out.time_gran = 1;
        reply(header, 0, &out, sizeof out);
    }

    // Files are nodes 2, 3, ... in the order listed.
    const File* fileOf(std::uint64_t node) const {
        return node >= 2 && node - 2 < files_.size() ? &files_[node - 2] : nullptr;
    }

    fuse_attr attributesOf(std::uint64_t node) const {
        fuse_attr attributes{};
        attributes.ino = node;
        attributes.uid = getuid();
        attributes.gid = getgid();
        attributes.blksize = 4096;
        attributes.mtime = attributes.ctime = attributes.atime = std::uint64_t(time(nullptr));
        if (const File* file = fileOf(node)) {
            attributes.mode = S_IFREG | 0444;
            attributes.nlink = 1;
            attributes.size = std::uint64_t(file->bytes.size());
            attributes.blocks = (attributes.size + 511) / 512;
        } else {
            attributes.mode = S_IFDIR | 0555;
            attributes.nlink = 2;
        }
        return attributes;
    }

    void answerLookup(const fuse_in_header& header, const char* in) {
        const QByteArray name(in);
        {
            const std::lock_guard lock(mutex_);
            ++lookups_[name];
        }
        fuse_entry_out out{};
        out.entry_valid = kCachedSeconds; // node 0: missing, and that is cached as well
        for (std::size_t i = 0; i < files_.size(); ++i) {
            if (files_[i].name == name && files_[i].stall != Stall::Gone) {
                out.nodeid = i + 2;
                out.attr_valid = kCachedSeconds;
                out.attr = attributesOf(out.nodeid);
            }
        }
        reply(header, 0, &out, sizeof out);
    }

    void answerGetattr(const fuse_in_header& header) {
        fuse_attr_out out{};
        out.attr_valid = kCachedSeconds;
        out.attr = attributesOf(header.nodeid);
        reply(header, 0, &out, sizeof out);
    }

    void answerOpen(const fuse_in_header& header) {
        fuse_open_out out{};
        out.fh = header.nodeid;
        reply(header, 0, &out, sizeof out);
    }

    void answerRead(const fuse_in_header& header, const char* in) {
        fuse_read_in read;
        std::memcpy(&read, in, sizeof read);
        const File* file = fileOf(header.nodeid);
        const QByteArray bytes = file ? file->bytes.mid(qsizetype(read.offset), read.size) : "";
        reply(header, 0, bytes.constData(), bytes.size());
    }

    void answerReaddir(const fuse_in_header& header, const char* in) {
        fuse_read_in read;
        std::memcpy(&read, in, sizeof read);
        std::vector<char> out;
        for (std::size_t i = read.offset; i < files_.size(); ++i) {
            const QByteArray& name = files_[i].name;
            const std::size_t length = FUSE_DIRENT_ALIGN(FUSE_NAME_OFFSET + name.size());
            if (out.size() + length > read.size)
                break;
            std::vector<char> entry(length, '\0');
            fuse_dirent dirent{i + 2, i + 1, std::uint32_t(name.size()), DT_REG};
            std::memcpy(entry.data(), &dirent, FUSE_NAME_OFFSET);
            std::memcpy(entry.data() + FUSE_NAME_OFFSET, name.constData(), name.size());
            out.insert(out.end(), entry.begin(), entry.end());
        }
        reply(header, 0, out.data(), out.size());
    }

    // Holds an open or a read of a file that stalls in it, until released.
    bool mayHold(const fuse_in_header& header, const char* in) {
        const File* file = fileOf(header.nodeid);
        const Stall stall = header.opcode == FUSE_OPEN ? Stall::InOpen : Stall::InRead;
        const std::lock_guard lock(mutex_);
        if (released_ || !file || file->stall != stall)
            return false;
        Held held{header, {}};
        if (header.opcode == FUSE_READ)
            std::memcpy(&held.read, in, sizeof held.read);
        held_.push_back(held);
        changed_.notify_all();
        return true;
    }

    // Answers what is held: as if it had not stalled (error 0), or with that error.
    void answerHeld(int error) {
        std::vector<Held> held;
        {
            const std::lock_guard lock(mutex_);
            held.swap(held_);
        }
        for (const Held& request : held) {
            if (error != 0)
                reply(request.header, error, nullptr, 0);
            else if (request.header.opcode == FUSE_OPEN)
                answerOpen(request.header);
            else
                answerRead(request.header, reinterpret_cast<const char*>(&request.read));
        }
    }

    // A request whose caller has gone is refused with ENOENT: nothing to do about it.
    void reply(const fuse_in_header& header, int error, const void* data, std::size_t length) {
        fuse_out_header out{std::uint32_t(sizeof(fuse_out_header) + (error ? 0 : length)), error,
                            header.unique};
        iovec parts[] = {{&out, sizeof out}, {const_cast<void*>(data), error ? 0 : length}};
        static_cast<void>(writev(fuse_, parts, 2));
    }

    QByteArray folder_;
    std::vector<File> files_;
    int fuse_ = -1;
    int stop_ = -1;
    bool mounted_ = false;
    QString error_;
    std::thread server_;
    std::mutex mutex_; // guards the members below
    std::condition_variable changed_;
    std::vector<Held> held_;
    std::map<QByteArray, int> lookups_;
    bool released_ = false;
};
