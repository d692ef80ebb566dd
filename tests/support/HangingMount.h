#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

// A folder on which every request hangs, as on a share whose server stopped answering: a
// FUSE mount whose server never answers. The kernel holds each request, a look-up of the
// folder itself among them, until the connection's first answer, which never comes; nothing
// but SIGKILL ends such a wait. After `bound`, or when the object goes, the connection is
// closed and every request fails with ENOTCONN, so a program under test that waits on it
// goes on and fails its test instead of hanging it; the mount is taken away with the object.
// Mounting needs root and /dev/fuse; error() says why it failed.
class HangingMount {
public:
    HangingMount(const QString& folder, std::chrono::milliseconds bound)
        : folder_(QFile::encodeName(folder)) {
        fuse_ = open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (fuse_ < 0) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        const QByteArray options = "fd=" + QByteArray::number(fuse_) +
                                   ",rootmode=40000,user_id=" + QByteArray::number(getuid()) +
                                   ",group_id=" + QByteArray::number(getgid());
        if (mount("tebrix-hang", folder_.constData(), "fuse.tebrix-hang", MS_NOSUID | MS_NODEV,
                  options.constData()) != 0) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            close(fuse_);
            fuse_ = -1;
            return;
        }
        watchdog_ = std::thread([this, bound] {
            std::unique_lock lock(mutex_);
            ending_.wait_for(lock, bound, [this] { return ended_; });
            close(fuse_);
        });
    }
    ~HangingMount() {
        if (!isMounted())
            return;
        {
            const std::lock_guard lock(mutex_);
            ended_ = true;
        }
        ending_.notify_all();
        watchdog_.join();
        umount2(folder_.constData(), MNT_DETACH);
    }
    HangingMount(const HangingMount&) = delete;
    HangingMount& operator=(const HangingMount&) = delete;

    bool isMounted() const { return fuse_ >= 0; }
    QString error() const { return error_; }

private:
    QByteArray folder_;
    int fuse_ = -1;
    QString error_;
    std::mutex mutex_;
    std::condition_variable ending_;
    bool ended_ = false;
    std::thread watchdog_;
};
