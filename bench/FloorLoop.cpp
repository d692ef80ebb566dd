#include "FloorLoop.h"

#include "catalogue/HeaderProbe.h"

#include <QFile>

#include <atomic>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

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

unsigned ParallelFloorLoop(const QString& folder, int readers) {
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return 0;
    std::vector<std::string> names;
    while (const dirent* item = readdir(dir)) {
        if (item->d_name[0] != '.')
            names.emplace_back(item->d_name);
    }
    std::atomic<std::size_t> next = 0;
    std::atomic<unsigned> sum = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < readers; ++i) {
            threads.emplace_back([&] {
                unsigned part = 0;
                for (std::size_t at; (at = next++) < names.size();)
                    part += SumOfHeader(dirfd(dir), names[at].c_str());
                sum += part;
            });
        }
    } // joined here
    closedir(dir);
    return sum;
}
