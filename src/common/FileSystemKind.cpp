#include "common/FileSystemKind.h"

#include <linux/magic.h>
#include <sys/vfs.h>

namespace common {

namespace {

// linux/magic.h lacks these on older headers.
constexpr unsigned long kExfatMagic = 0x2011BAB0;
constexpr unsigned long kF2fsMagic = 0xF2F52010;

// The local file systems whose open of a cached name touches neither the device nor another
// process. A list of those known, not of those known to wait: a file system not named here
// (overlayfs, which opens another file system's file; a new one) is taken to wait.
constexpr unsigned long kOpensNeverWait[] = {
    EXT4_SUPER_MAGIC, // ext2, ext3 and ext4 share it
    XFS_SUPER_MAGIC,  BTRFS_SUPER_MAGIC, TMPFS_MAGIC, MSDOS_SUPER_MAGIC, // vfat too
    kExfatMagic,      kF2fsMagic,
};

} // namespace

bool opensNeverWait(int fd) {
    struct statfs fileSystem {};
    if (fstatfs(fd, &fileSystem) != 0)
        return false;
    for (const unsigned long kind : kOpensNeverWait) {
        if (static_cast<unsigned long>(fileSystem.f_type) == kind)
            return true;
    }
    return false;
}

} // namespace common
