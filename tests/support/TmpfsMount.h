#pragma once

#include <QFile>
#include <QString>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

// A small empty tmpfs mounted on a folder with mount(2) FLAGS (MS_RDONLY, MS_NOEXEC), to
// stand for a card or a share that takes no files or runs no programs, or, at a few pages,
// for a disk that fills up. Mounting needs root; error() says why it failed. Unmounted when
// this goes out of scope.
class TmpfsMount {
public:
    TmpfsMount(const QString& folder, unsigned long flags, const char* size = "1m")
        : folder_(QFile::encodeName(folder)) {
        const QByteArray options = QByteArray("size=") + size;
        if (mount("tebrix-test", folder_.constData(), "tmpfs", flags, options.constData()) != 0)
            error_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~TmpfsMount() {
        if (isMounted())
            umount2(folder_.constData(), MNT_DETACH);
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool isMounted() const { return error_.isEmpty(); }
    QString error() const { return error_; }

private:
    QByteArray folder_;
    QString error_;
};

// Fills the file system that holds folder until it takes no more bytes, then frees as many
// of its pages as asked for.
inline void fillFileSystem(const QString& folder, int freePages) {
    QFile filler(folder + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    QFile last(folder + "/filler-last");
    QVERIFY(last.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (last.write("f", 1) == 1) {
    }
    QVERIFY(filler.resize(filler.size() - freePages * block.size()));
}
