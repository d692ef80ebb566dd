// tebrix_slowfs: a read-only view of a folder that answers every request late, as a USB
// stick, an SD card or a network share does. Each lookup, getattr, open and read, and each
// opendir and readdir (a listing waits on the device too), sleeps the given time before it
// is served. The kernel caches no names, attributes, missing names or file contents, so
// every system call a program makes on the view pays the wait, and the requests of several
// threads are served at once, as a share serves them. One exception: libfuse 3.14 does not
// ask the kernel for parallel directory operations, so the kernel looks up names it has not
// met yet one at a time per folder; names it has met are looked up again on each use, in
// parallel. A benchmark reads its folder once before timing.
//
// With libfuse's -s it serves one request at a time, each after the wait, as a USB stick or
// an SD card in a reader does: then every request of every reader queues behind the others.
//
// Usage: tebrix_slowfs --delay-us=N BACKING MOUNTPOINT [FUSE options, -s among them]
// It stays in the foreground and ends, unmounting the view, on SIGINT or SIGTERM, on
// `fusermount3 -u MOUNTPOINT`, and when the process that started it ends.
//
// The high-level libfuse API: path-based calls make a passthrough a few lines each, and its
// lookup is our getattr, so both pay the wait in one place.
#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

struct Options {
    unsigned delayUs = 0;
    char* backing = nullptr;
};

struct View {
    int backingFd;
    std::chrono::microseconds delay;
};

// An open directory and where the last reply stopped: an entry that did not fit into the
// kernel's buffer is kept for the next readdir.
struct OpenDir {
    DIR* dir;
    dirent* pending = nullptr;
    off_t offset = 0;
};

const View& TheView() {
    return *static_cast<const View*>(fuse_get_context()->private_data);
}

void Wait() {
    std::this_thread::sleep_for(TheView().delay);
}

// Paths come as "/a/b"; the backing folder's descriptor takes them relative.
const char* Relative(const char* path) {
    return path[1] == '\0' ? "." : path + 1;
}

int Result(int done) {
    return done < 0 ? -errno : 0;
}

void* Init(fuse_conn_info* connection, fuse_config* config) {
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    config->direct_io = 1;
    // Listings are plain READDIR: one kind of listing request, each of them waited for.
    connection->want &= ~FUSE_CAP_READDIRPLUS;
    return fuse_get_context()->private_data;
}

int GetAttr(const char* path, struct stat* info, fuse_file_info*) {
    Wait();
    return Result(fstatat(TheView().backingFd, Relative(path), info, AT_SYMLINK_NOFOLLOW));
}

int Open(const char* path, fuse_file_info* file) {
    Wait();
    const int fd = openat(TheView().backingFd, Relative(path), file->flags);
    if (fd < 0)
        return -errno;
    file->fh = unsigned(fd);
    return 0;
}

int Read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file) {
    Wait();
    const ssize_t length = pread(int(file->fh), buffer, size, offset);
    return length < 0 ? -errno : int(length);
}

int Release(const char*, fuse_file_info* file) {
    return Result(close(int(file->fh)));
}

int OpenDirectory(const char* path, fuse_file_info* file) {
    Wait();
    const int fd = openat(TheView().backingFd, Relative(path), O_RDONLY | O_DIRECTORY);
    DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
    if (!dir) {
        const int error = errno;
        if (fd >= 0)
            close(fd);
        return -error;
    }
    file->fh = reinterpret_cast<uint64_t>(new OpenDir{dir});
    return 0;
}

// Each reply hands on the position after each entry, so the kernel asks again for every
// buffer it fills, and each of those requests waits.
int ReadDirectory(const char*, void* buffer, fuse_fill_dir_t fill, off_t offset,
                  fuse_file_info* file, fuse_readdir_flags) {
    Wait();
    OpenDir& open = *reinterpret_cast<OpenDir*>(file->fh);
    if (offset != open.offset) {
        seekdir(open.dir, offset);
        open.pending = nullptr;
        open.offset = offset;
    }
    for (;;) {
        if (!open.pending)
            open.pending = readdir(open.dir);
        if (!open.pending)
            return 0;
        struct stat info = {};
        info.st_ino = open.pending->d_ino;
        info.st_mode = DTTOIF(open.pending->d_type);
        const off_t next = telldir(open.dir);
        if (fill(buffer, open.pending->d_name, &info, next, fuse_fill_dir_flags(0)))
            return 0;
        open.pending = nullptr;
        open.offset = next;
    }
}

int ReleaseDirectory(const char*, fuse_file_info* file) {
    OpenDir* open = reinterpret_cast<OpenDir*>(file->fh);
    closedir(open->dir);
    delete open;
    return 0;
}

// Everything else, writing above all, is refused.
fuse_operations Operations() {
    fuse_operations operations = {};
    operations.init = Init;
    operations.getattr = GetAttr;
    operations.open = Open;
    operations.read = Read;
    operations.release = Release;
    operations.opendir = OpenDirectory;
    operations.readdir = ReadDirectory;
    operations.releasedir = ReleaseDirectory;
    return operations;
}

const fuse_opt kOptionSpecs[] = {
    {"--delay-us=%u", offsetof(Options, delayUs), 0},
    FUSE_OPT_END,
};

// The first plain argument is the backing folder; the mount point goes on to libfuse.
int TakeBacking(void* data, const char* argument, int key, fuse_args*) {
    auto* options = static_cast<Options*>(data);
    if (key != FUSE_OPT_KEY_NONOPT || options->backing)
        return 1;
    options->backing = strdup(argument);
    return 0;
}

// A benchmark run owns the view: when the script that started it ends, even by SIGKILL,
// the SIGTERM ends fuse_main, which unmounts. False if that script has already gone.
bool EndWithParent() {
    const pid_t parent = getppid();
    return prctl(PR_SET_PDEATHSIG, SIGTERM) == 0 && getppid() == parent;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    fuse_args args = FUSE_ARGS_INIT(argc, argv);
    if (fuse_opt_parse(&args, &options, kOptionSpecs, TakeBacking) != 0 || !options.backing) {
        std::fprintf(stderr, "Usage: tebrix_slowfs --delay-us=N BACKING MOUNTPOINT [FUSE "
                             "options]\n");
        return 2;
    }
    View view{open(options.backing, O_RDONLY | O_DIRECTORY | O_CLOEXEC),
              std::chrono::microseconds(options.delayUs)};
    if (view.backingFd < 0) {
        std::fprintf(stderr, "tebrix_slowfs: cannot open %s: %s\n", options.backing,
                     std::strerror(errno));
        return 1;
    }
    if (!EndWithParent())
        return 1;
    // Sleeps end within a microsecond of the delay instead of the default 50 µs slack;
    // libfuse's worker threads inherit the setting.
    prctl(PR_SET_TIMERSLACK, 1UL);
    // Foreground, so that the view ends with this process; read-only; enough workers that
    // every request of a 64-thread reader is waited for at the same time as the others.
    for (const char* argument : {"-f", "-oro", "-omax_threads=64"})
        fuse_opt_add_arg(&args, argument);
    const fuse_operations operations = Operations();
    const int status = fuse_main(args.argc, args.argv, &operations, &view);
    fuse_opt_free_args(&args);
    std::free(options.backing);
    return status;
}
