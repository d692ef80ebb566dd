#include "catalogue/FolderWatch.h"

#include "catalogue/FolderListing.h"
#include "catalogue/GameEntry.h"
#include "catalogue/GameList.h"
#include "catalogue/HeaderProbe.h"
#include "common/BackgroundThreads.h"
#include "common/Utf8Text.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace catalogue {

namespace {

using Clock = std::chrono::steady_clock;

// What a rescan would see change: names added, removed, renamed, written, or given other
// rights (an image that cannot be read is listed by its name); and the folder itself going.
// IN_UNMOUNT, IN_IGNORED and IN_Q_OVERFLOW come unasked.
constexpr std::uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                   IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

// How long changes are gathered after the first: a file being copied in is then read once
// it is whole, and a burst is read together; a change still shows within a fraction of a
// second.
constexpr auto kGatherTime = std::chrono::milliseconds(100);

// Names that changed since they were last read, in the order they first changed.
class ChangedNames {
public:
    struct Taken {
        std::vector<std::string> names;
        std::vector<std::pair<std::string, std::string>> renamed;
    };

    bool empty() const { return order_.empty() && renamed_.empty() && !overflowed_; }
    bool overflowed() const { return overflowed_; }
    Clock::time_point since() const { return since_; }

    void add(const char* name) {
        if (empty())
            since_ = Clock::now();
        if (waiting_.insert(name).second)
            order_.emplace_back(name);
    }
    void movedFrom(std::uint32_t cookie, const char* name) {
        add(name);
        movedFrom_[cookie] = name;
    }
    void movedTo(std::uint32_t cookie, const char* name) {
        add(name);
        if (const auto from = movedFrom_.find(cookie); from != movedFrom_.end()) {
            renamed_.emplace_back(std::move(from->second), name);
            movedFrom_.erase(from);
        }
    }
    // Whatever changed is no longer known: all is read again.
    void overflow() {
        if (empty())
            since_ = Clock::now();
        clear();
        overflowed_ = true;
    }
    void clear() {
        order_.clear();
        waiting_.clear();
        renamed_.clear();
        movedFrom_.clear();
        overflowed_ = false;
    }

    // Up to `most` names to read, those renamed first and with both their names, so that a
    // game renamed is read in one report.
    Taken take(std::size_t most) {
        Taken taken;
        for (auto& [from, to] : renamed_) {
            takeName(from, taken);
            takeName(to, taken);
            taken.renamed.emplace_back(std::move(from), std::move(to));
        }
        renamed_.clear();
        while (taken.names.size() < most && !order_.empty()) {
            takeName(order_.front(), taken);
            order_.pop_front();
        }
        // A name moved out of the folder never meets its other half.
        if (order_.empty())
            movedFrom_.clear();
        return taken;
    }

private:
    void takeName(const std::string& name, Taken& taken) {
        if (waiting_.erase(name) > 0)
            taken.names.push_back(name);
    }

    std::deque<std::string> order_; // may hold names already taken: waiting_ tells
    std::unordered_set<std::string> waiting_;
    std::vector<std::pair<std::string, std::string>> renamed_;
    std::unordered_map<std::uint32_t, std::string> movedFrom_;
    bool overflowed_ = false;
    Clock::time_point since_;
};

// Runs job on a reading thread and waits for it: a job that hangs on the folder then holds
// this thread, and the program's end knows that a read is still out.
bool onReadingThread(const std::function<void()>& job) {
    try {
        common::startRead(job).join();
        return true;
    } catch (...) {
        return false; // no thread to be had
    }
}

} // namespace

struct FolderWatch::Shared {
    Shared(const QString& folder, Reports reports)
        : folder(folder), path(QFile::encodeName(folder)), reports(std::move(reports)),
          wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~Shared() {
        if (wakeFd >= 0)
            close(wakeFd);
    }

    void run();
    // Makes a report, unless the watch is gone.
    template <typename Call> void report(Call&& call) {
        const std::lock_guard lock(reporting);
        if (!stopped)
            call();
    }
    bool watch(int notifyFd);
    bool drain(int notifyFd, ChangedNames& changed) const;
    bool readChanges(int notifyFd, ChangedNames& changed);
    void readNames(const ChangedNames::Taken& taken, FolderChanges& changes) const;
    void readWhole(FolderChanges& changes) const;

    const QString folder;
    const QByteArray path;
    const Reports reports;
    const int wakeFd; // written to when the watch is to end
    std::atomic<bool> stopped{false};
    std::mutex reporting; // held while a report is made, and while the watch is told to end
};

FolderWatch::FolderWatch(const QString& folder, Reports reports)
    : shared_(std::make_shared<Shared>(folder, std::move(reports))) {
    // It waits for the kernel's notifications for as long as the folder is shown, and for
    // reads only on reading threads. All it uses is its own, so the program may end around it.
    // No thread to be had: no watch either.
    if (shared_->wakeFd < 0 || !common::startDetachedWatch([shared = shared_] { shared->run(); }))
        shared_->reports.ended();
}

FolderWatch::~FolderWatch() {
    {
        const std::lock_guard lock(shared_->reporting);
        shared_->stopped = true;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(shared_->wakeFd, &one, sizeof one);
}

void FolderWatch::Shared::run() {
    try {
        const int notifyFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (notifyFd >= 0) {
            watch(notifyFd);
            close(notifyFd);
        }
    } catch (...) {
        // Out of memory: the watch ends.
    }
    report(reports.ended);
}

// Until the watch is to end, or the folder cannot be watched (any more).
bool FolderWatch::Shared::watch(int notifyFd) {
    int watched = -1;
    if (!onReadingThread(
            [&] { watched = inotify_add_watch(notifyFd, path, kChanges | IN_ONLYDIR); }) ||
        watched < 0 || stopped)
        return false;
    report(reports.watching);
    ChangedNames changed;
    for (;;) {
        int timeout = -1;
        if (!changed.empty()) {
            const auto left = changed.since() + kGatherTime - Clock::now();
            timeout = int(std::max<std::int64_t>(
                0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        }
        pollfd waits[] = {{notifyFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (poll(waits, 2, timeout) < 0 && errno != EINTR)
            return false;
        if (stopped || !drain(notifyFd, changed))
            return false;
        if (!changed.empty() && Clock::now() >= changed.since() + kGatherTime &&
            !readChanges(notifyFd, changed))
            return false;
    }
}

// Takes in the changes the kernel holds; false once the folder is gone.
bool FolderWatch::Shared::drain(int notifyFd, ChangedNames& changed) const {
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t length = read(notifyFd, buffer, sizeof buffer);
        if (length < 0)
            return errno == EAGAIN || errno == EINTR;
        for (const char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            at += sizeof(inotify_event) + event->len;
            if (event->mask & kFolderGone)
                return false;
            if (event->mask & IN_Q_OVERFLOW)
                changed.overflow();
            else if (event->len == 0 || !isImageName(event->name))
                continue;
            else if (event->mask & IN_MOVED_FROM)
                changed.movedFrom(event->cookie, event->name);
            else if (event->mask & IN_MOVED_TO)
                changed.movedTo(event->cookie, event->name);
            else
                changed.add(event->name);
        }
    }
}

// Reads and reports the changed names, a report at a time, taking in the kernel's news
// between reports, until none are left; false once the watch is to end.
bool FolderWatch::Shared::readChanges(int notifyFd, ChangedNames& changed) {
    while (!changed.empty()) {
        FolderChanges changes;
        bool read = false;
        if (changed.overflowed()) {
            changed.clear();
            read = onReadingThread([&] { readWhole(changes); });
        } else {
            const ChangedNames::Taken taken = changed.take(kNamesPerReport);
            read = onReadingThread([&] { readNames(taken, changes); });
        }
        if (stopped)
            return false;
        if (read && (changes.whole || !changes.images.empty()))
            report([&] { reports.changed(std::move(changes)); });
        if (!drain(notifyFd, changed))
            return false;
    }
    return true;
}

// Each name as a rescan would read it. The folder is opened for these reads alone, so that
// nothing holds its file system between them.
void FolderWatch::Shared::readNames(const ChangedNames::Taken& taken,
                                    FolderChanges& changes) const {
    const int folderFd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return;
    for (const std::string& name : taken.names) {
        // A name that is not valid UTF-8 is never listed.
        const std::optional<QString> fileName = common::utf8Text(name);
        if (!fileName)
            continue;
        const std::optional<QString> title = readTitleAt(folderFd, name.c_str(), false);
        changes.images.push_back(
            {*fileName,
             title ? std::optional<QString>(makeGameEntry(*title, *fileName)) : std::nullopt});
        ++changes.imagesRead;
    }
    close(folderFd);
    for (const auto& [from, to] : taken.renamed) {
        const std::optional<QString> before = common::utf8Text(from);
        const std::optional<QString> after = common::utf8Text(to);
        if (before && after)
            changes.renamed.emplace_back(*before, *after);
    }
}

// The folder as a rescan reads it. A read that missed images (one hung, or failed) tells of
// the images it did read, and takes none away.
void FolderWatch::Shared::readWhole(FolderChanges& changes) const {
    const auto progress = std::make_shared<ReadProgress>();
    const GameListRead read = readGameList(folder, progress);
    if (read.folderError != 0)
        return;
    changes.whole = read.complete;
    changes.imagesRead = progress->read;
    changes.images.reserve(std::size_t(read.entries.size()));
    for (const QString& entry : read.entries)
        changes.images.push_back({FileNameOf(entry), entry});
}

} // namespace catalogue
