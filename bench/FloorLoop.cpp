#include "FloorLoop.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kFloorReadLength = 324;

unsigned SumOfHeader(int folderFd, const char* name) {
    const int fd = openat(folderFd, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    unsigned char header[kFloorReadLength];
    const ssize_t length = read(fd, header, sizeof header);
    close(fd);
    unsigned sum = 0;
    for (ssize_t i = 0; i < length; ++i)
        sum += header[i];
    return sum;
}

} // namespace

unsigned FloorLoop(const QString& folder) {
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return 0;
    unsigned sum = 0;
    while (const dirent* item = readdir(dir)) {
        if (item->d_name[0] != '.')
            sum += SumOfHeader(dirfd(dir), item->d_name);
    }
    closedir(dir);
    return sum;
}
