#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder nested so deep in another that its path, and its parent's, are longer than the
// system takes whole (PATH_MAX). It is made, filled and removed one folder at a time with the *at
// calls, which is also why QTemporaryDir could not remove it.
class DeepFolder {
public:
    explicit DeepFolder(const QString& base) : path_(base.toUtf8()) {
        const int top = open(path_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int parent = top;
        while (parent >= 0 && path_.size() <= PATH_MAX + 300 &&
               mkdirat(parent, kName.constData(), 0755) == 0) {
            parent = openat(parent, kName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            folders_.append(parent);
            path_ += '/' + kName;
        }
        if (top >= 0)
            close(top);
    }
    ~DeepFolder() {
        for (qsizetype level = folders_.size() - 1; level >= 0; --level) {
            removeFilesIn(folders_[level]);
            const int parent = openat(folders_[level], "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            close(folders_[level]);
            unlinkat(parent, kName.constData(), AT_REMOVEDIR);
            close(parent);
        }
    }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    bool isValid() const { return path_.size() - kName.size() - 1 > PATH_MAX && fd() >= 0; }
    // The deepest folder: its full path, and a descriptor open on it.
    const QByteArray& path() const { return path_; }
    int fd() const { return folders_.isEmpty() ? -1 : folders_.last(); }
    // The folder above the deepest one.
    int parentFd() const { return folders_.size() < 2 ? -1 : folders_[folders_.size() - 2]; }

    bool writeFile(const char* name, const QByteArray& content, mode_t mode = 0644) const {
        return writeFileIn(fd(), name, content, mode);
    }
    static bool writeFileIn(int folder, const char* name, const QByteArray& content,
                            mode_t mode = 0644) {
        const int file = openat(folder, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
        const bool written =
            file >= 0 && write(file, content.constData(), content.size()) == content.size();
        if (file >= 0)
            close(file);
        return written;
    }

private:
    // Everything in a folder of the chain but the next folder down.
    static void removeFilesIn(int folder) {
        DIR* listing = fdopendir(dup(folder));
        if (!listing)
            return;
        while (const dirent* item = readdir(listing)) {
            struct stat info;
            if (fstatat(folder, item->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                !S_ISDIR(info.st_mode))
                unlinkat(folder, item->d_name, 0);
        }
        closedir(listing);
    }

    static inline const QByteArray kName = QByteArray(200, 'd');

    QByteArray path_;
    QList<int> folders_;
};

// Gives the process its working folder back when it goes, after a test that has the program
// change into a folder.
class KeptWorkingFolder {
public:
    KeptWorkingFolder() : fd_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~KeptWorkingFolder() {
        if (fd_ >= 0 && fchdir(fd_) == 0)
            close(fd_);
    }
    KeptWorkingFolder(const KeptWorkingFolder&) = delete;
    KeptWorkingFolder& operator=(const KeptWorkingFolder&) = delete;

private:
    int fd_;
};
