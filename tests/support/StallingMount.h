#pragma once

#define FUSE_USE_VERSION 34

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fuse_lowlevel.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <vector>

// A folder of files served from memory by a FUSE file system in this process, as a share
// serves them, whose server can be told to stall the opens of chosen files: each such open
// waits until release(), or until `bound` has passed since the mount, so a program under
// test that waits on it goes on and fails its test instead of hanging it. The kernel keeps
// names and attributes for an hour, so once a file has been looked up its open reaches the
// server without a look-up first, as a cached name's does.
//
// Records the thread (its kernel id) that asked for each open, so a test can tell which of
// its threads opened a file. Mounting needs root and /dev/fuse; error() says why it failed.
class StallingMount {
public:
    using Files = std::map<QByteArray, QByteArray>; // name -> content

    StallingMount(const QString& folder, Files files, std::chrono::seconds bound)
        : files_(std::move(files)) {
        for (const auto& file : files_)
            names_.push_back(file.first);
        char program[] = "tebrix-stall";
        char* arguments[] = {program, nullptr};
        fuse_args args = FUSE_ARGS_INIT(1, arguments);
        const fuse_lowlevel_ops operations = makeOperations();
        session_ = fuse_session_new(&args, &operations, sizeof operations, this);
        // The session's option parse leaves args in a vector of its own making, ours to free.
        fuse_opt_free_args(&args);
        if (!session_ || fuse_session_mount(session_, QFile::encodeName(folder).constData()) != 0) {
            error_ = QStringLiteral("cannot mount a FUSE file system on %1").arg(folder);
            if (session_)
                fuse_session_destroy(session_);
            session_ = nullptr;
            return;
        }
        server_ = std::thread([this] { fuse_session_loop(session_); });
        watchdog_ = std::thread([this, bound] {
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, bound, [this] { return ended_; });
            ended_ = true;
            answerStalled(lock);
        });
    }
    ~StallingMount() {
        if (!isMounted())
            return;
        {
            const std::lock_guard lock(mutex_);
            ended_ = true;
        }
        changed_.notify_all();
        watchdog_.join();
        fuse_session_exit(session_);
        fuse_session_unmount(session_);
        server_.join();
        fuse_session_destroy(session_);
    }
    StallingMount(const StallingMount&) = delete;
    StallingMount& operator=(const StallingMount&) = delete;

    bool isMounted() const { return session_ != nullptr; }
    QString error() const { return error_; }

    // From now on, until release(), opens of NAME wait.
    void stallOpens(const QByteArray& name) {
        const std::lock_guard lock(mutex_);
        stalling_.insert(name);
    }

    // Answers the opens that wait, and stalls no more.
    void release() {
        std::unique_lock lock(mutex_);
        stalling_.clear();
        answerStalled(lock);
    }

    // Whether `count` opens in all have come to wait, within the bound.
    bool waitForStalled(int count, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, bound, [&] { return stalledEver_ >= count; });
    }

    // How many opens wait now.
    int waiting() {
        const std::lock_guard lock(mutex_);
        return int(stalled_.size());
    }

    // Whether the thread with kernel id THREAD asked to open NAME.
    bool openedBy(const QByteArray& name, pid_t thread) {
        const std::lock_guard lock(mutex_);
        const auto openers = openers_.find(name);
        return openers != openers_.end() && openers->second.count(thread) > 0;
    }

private:
    static constexpr fuse_ino_t kRoot = FUSE_ROOT_ID; // files follow it, in name order
    static constexpr double kCacheSeconds = 3600;

    struct Stalled {
        fuse_req_t request;
        fuse_file_info file;
    };

    static StallingMount& of(fuse_req_t request) {
        return *static_cast<StallingMount*>(fuse_req_userdata(request));
    }

    static fuse_lowlevel_ops makeOperations() {
        fuse_lowlevel_ops operations{};
        operations.lookup = [](fuse_req_t request, fuse_ino_t parent, const char* name) {
            of(request).lookUp(request, parent, name);
        };
        operations.getattr = [](fuse_req_t request, fuse_ino_t node, fuse_file_info*) {
            const struct stat info = of(request).attributes(node);
            if (info.st_ino == 0)
                fuse_reply_err(request, ENOENT);
            else
                fuse_reply_attr(request, &info, kCacheSeconds);
        };
        operations.readdir = [](fuse_req_t request, fuse_ino_t, size_t size, off_t offset,
                                fuse_file_info*) { of(request).list(request, size, offset); };
        operations.open = [](fuse_req_t request, fuse_ino_t node, fuse_file_info* file) {
            of(request).open(request, node, *file);
        };
        operations.read = [](fuse_req_t request, fuse_ino_t node, size_t size, off_t offset,
                             fuse_file_info*) { of(request).read(request, node, size, offset); };
        return operations;
    }

    const QByteArray* nameOf(fuse_ino_t node) const {
        const std::size_t index = node - kRoot - 1;
        return node > kRoot && index < names_.size() ? &names_[index] : nullptr;
    }

    struct stat attributes(fuse_ino_t node) const {
        struct stat info {};
        if (node == kRoot) {
            info.st_mode = S_IFDIR | 0755;
            info.st_nlink = 2;
        } else if (const QByteArray* name = nameOf(node)) {
            info.st_mode = S_IFREG | 0444;
            info.st_nlink = 1;
            info.st_size = files_.at(*name).size();
        } else {
            return info;
        }
        info.st_ino = node;
        return info;
    }

    void lookUp(fuse_req_t request, fuse_ino_t parent, const char* name) {
        const auto found = std::find(names_.begin(), names_.end(), QByteArray(name));
        if (parent != kRoot || found == names_.end()) {
            fuse_reply_err(request, ENOENT);
            return;
        }
        fuse_entry_param entry{};
        entry.ino = kRoot + 1 + fuse_ino_t(found - names_.begin());
        entry.attr = attributes(entry.ino);
        entry.attr_timeout = kCacheSeconds;
        entry.entry_timeout = kCacheSeconds;
        fuse_reply_entry(request, &entry);
    }

    void list(fuse_req_t request, size_t size, off_t offset) {
        std::vector<char> buffer(size);
        size_t used = 0;
        for (std::size_t index = std::size_t(offset); index < names_.size(); ++index) {
            struct stat info = attributes(kRoot + 1 + index);
            const size_t length =
                fuse_add_direntry(request, buffer.data() + used, size - used,
                                  names_[index].constData(), &info, off_t(index + 1));
            if (length > size - used)
                break;
            used += length;
        }
        fuse_reply_buf(request, buffer.data(), used);
    }

    void open(fuse_req_t request, fuse_ino_t node, fuse_file_info file) {
        const QByteArray* name = nameOf(node);
        if (!name) {
            fuse_reply_err(request, ENOENT);
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            openers_[*name].insert(fuse_req_ctx(request)->pid);
            if (stalling_.count(*name) > 0 && !ended_) {
                stalled_.push_back({request, file});
                ++stalledEver_;
                changed_.notify_all();
                return;
            }
        }
        fuse_reply_open(request, &file);
    }

    void read(fuse_req_t request, fuse_ino_t node, size_t size, off_t offset) {
        const QByteArray* name = nameOf(node);
        const QByteArray& content = name ? files_.at(*name) : QByteArray();
        const qsizetype from = std::min<qsizetype>(offset, content.size());
        const qsizetype length = std::min<qsizetype>(qsizetype(size), content.size() - from);
        fuse_reply_buf(request, content.constData() + from, size_t(length));
    }

    void answerStalled(std::unique_lock<std::mutex>& lock) {
        std::vector<Stalled> stalled = std::exchange(stalled_, {});
        lock.unlock();
        for (Stalled& open : stalled)
            fuse_reply_open(open.request, &open.file);
        lock.lock();
    }

    Files files_;
    std::vector<QByteArray> names_; // in name order, as the map holds them
    fuse_session* session_ = nullptr;
    QString error_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::set<QByteArray> stalling_; // guarded by mutex_, as are those below
    std::vector<Stalled> stalled_;
    int stalledEver_ = 0;
    std::map<QByteArray, std::set<pid_t>> openers_;
    bool ended_ = false; // the bound has passed, or the mount goes: nothing stalls any more
    std::thread server_;
    std::thread watchdog_;
};
