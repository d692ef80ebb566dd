/*
 * Mounts a 1 MiB tmpfs on the folder when built, keeps strerror's text if that fails, and detaches
 * it on destruction only after a successful mount.
 */
#include "TmpfsMount.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

TmpfsMount::TmpfsMount(const QString& folder, unsigned long flags)
    : folder_(QFile::encodeName(folder)) {
    if (mount("tebrix-test", folder_.constData(), "tmpfs", flags, "size=1m") != 0)
        error_ = QString::fromLocal8Bit(std::strerror(errno));
}

TmpfsMount::~TmpfsMount() {
    if (isMounted())
        umount2(folder_.constData(), MNT_DETACH);
}
