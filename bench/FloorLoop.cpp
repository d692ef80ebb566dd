#include "FloorLoop.h"

#include "catalogue/HeaderProbe.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Everything from the start of the file to the end of the title field: the least a title
// read can cost.
constexpr std::size_t kFloorReadLength = catalogue::kTitleOffset + catalogue::kTitleLength;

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
