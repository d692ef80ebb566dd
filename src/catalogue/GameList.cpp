#include "catalogue/GameList.h"

#include "catalogue/ConcurrentWork.h"
#include "catalogue/DetachedThreads.h"
#include "catalogue/GameEntry.h"
#include "catalogue/GameSort.h"
#include "catalogue/HeaderProbe.h"
#include "common/Utf8Text.h"

#include <QFile>
#include <QStringListModel>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace catalogue {

namespace {

bool endsWithNoCase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size())
        return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
}

} // namespace

bool isImageName(std::string_view name) {
    return !name.empty() && name.front() != '.' &&
           std::any_of(std::begin(kImageSuffixes), std::end(kImageSuffixes),
                       [name](std::string_view suffix) { return endsWithNoCase(name, suffix); });
}

namespace {

// Types the listing already rules out without opening anything.
bool mayBeRegular(unsigned char type) {
    return type == DT_REG || type == DT_LNK || type == DT_UNKNOWN;
}

class FolderReader {
public:
    explicit FolderReader(const QString& folder)
        : fd_(open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // fdopendir takes the descriptor over; a second one stays ours for openat.
        if (fd_ >= 0)
            dir_ = fdopendir(dup(fd_));
    }
    ~FolderReader() {
        if (dir_)
            closedir(dir_);
        if (fd_ >= 0)
            close(fd_);
    }
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    int fd() const { return fd_; }
    dirent* next() { return dir_ ? readdir(dir_) : nullptr; }

private:
    int fd_;
    DIR* dir_ = nullptr;
};

// The listing's image names, raw as the folder holds them, in one buffer: at 100,000 names a
// string each would cost more than the names themselves.
class ImageNames {
public:
    void add(const char* name, bool knownRegular) {
        starts_.push_back(bytes_.size());
        bytes_.insert(bytes_.end(), name, name + std::strlen(name) + 1);
        knownRegular_.push_back(knownRegular);
    }
    std::size_t size() const { return starts_.size(); }
    const char* name(std::size_t i) const { return bytes_.data() + starts_[i]; }
    bool knownRegular(std::size_t i) const { return knownRegular_[i]; }

private:
    std::vector<char> bytes_;
    std::vector<std::size_t> starts_;
    std::vector<bool> knownRegular_;
};

ImageNames listImageNames(FolderReader& reader) {
    ImageNames names;
    while (const dirent* item = reader.next()) {
        if (isImageName(item->d_name) && mayBeRegular(item->d_type))
            names.add(item->d_name, item->d_type == DT_REG);
    }
    return names;
}

// The entry of one listed name; a null string when it is no image after all or its name is
// not valid UTF-8.
QString entryOf(int folderFd, const ImageNames& names, std::size_t i, common::Utf8Names& decoder,
                const TitleReader& readTitle) {
    const std::optional<QString> fileName = decoder.decode(names.name(i));
    if (!fileName)
        return {};
    const auto title = readTitle(folderFd, names.name(i), names.knownRegular(i));
    return title ? makeGameEntry(*title, *fileName) : QString();
}

// The first few images are read on one thread alone, timed: they tell how the storage
// answers before any other thread is started.
constexpr std::size_t kSampledImages = 8;
// How often the waiting thread looks at the readers when no read has called it.
constexpr std::chrono::milliseconds kWatchInterval{50};

using Clock = std::chrono::steady_clock;

// One read of a folder, shared by the threads that read it: a thread that hangs on a file
// and is left behind still holds everything it will write to when its read returns.
class SharedRead : public std::enable_shared_from_this<SharedRead> {
public:
    SharedRead(const QString& folder, std::shared_ptr<ReadProgress> progress, TitleReader reader)
        : folder_(folder), progress_(std::move(progress)), readTitle_(std::move(reader)) {}

    std::size_t size() const { return names_.size(); }

    void list() {
        names_ = listImageNames(folder_);
        entries_ = QStringList(qsizetype(size()));
        cells_ = entries_.data();
        claims_ = std::make_unique<std::atomic<unsigned char>[]>(size());
        progress_->images = size();
        progress_->listed = true;
    }

    // Reads every image on threads of their own and waits for them; see readGameList.
    void readImages(std::chrono::milliseconds stuckWait) {
        if (!startThread(&SharedRead::sampleThenSpread))
            sampleThenSpread(); // no thread to be had: this one reads them all
        waitForImages(stuckWait);
        endThreads();
    }

    GameListRead result() {
        GameListRead read;
        if (done() == size()) {
            read.entries = std::move(entries_);
        } else {
            read.complete = false;
            for (std::size_t i = 0; i < size(); ++i) {
                if (claims_[i].load(std::memory_order_acquire) == kDone)
                    read.entries.append(cells_[i]);
            }
        }
        read.complete = read.complete && !failed_;
        read.entries.removeIf([](const QString& entry) { return entry.isNull(); });
        return read;
    }

private:
    enum Claim : unsigned char { kFree, kReading, kDone };

    // Runs body on a thread that is counted while it runs; false when none could be started.
    // Once the waiting thread has given up on the reads that hang, threads are left to run.
    bool startThread(void (SharedRead::*body)()) {
        threadsRunning_.fetch_add(1);
        try {
            std::thread thread =
                startReadingThread([self = shared_from_this(), body] { self->runCounted(body); });
            const std::lock_guard lock(mutex_);
            if (leftBehind_)
                thread.detach();
            else
                threads_.push_back(std::move(thread));
            return true;
        } catch (...) {
            threadsRunning_.fetch_sub(1);
            return false;
        }
    }

    // Threads that have done their work are joined, so none outlives a read that is
    // complete; those that hang on a file are left behind with what they hold.
    // A thread joined here may have started another just before it ended, so the list is
    // taken again until it stays empty.
    void endThreads() {
        {
            const std::lock_guard lock(mutex_);
            leftBehind_ = done() < size() && threadsRunning_ > 0;
        }
        for (;;) {
            std::vector<std::thread> threads;
            {
                const std::lock_guard lock(mutex_);
                threads.swap(threads_);
            }
            if (threads.empty())
                return;
            for (std::thread& thread : threads) {
                if (leftBehind_)
                    thread.detach();
                else
                    thread.join();
            }
        }
    }

    void runCounted(void (SharedRead::*body)()) {
        try {
            (this->*body)();
        } catch (...) {
            failed_ = true;
        }
        threadsRunning_.fetch_sub(1);
        wake();
    }

    void wake() {
        const std::lock_guard lock(mutex_);
        changed_.notify_all();
    }

    void sampleThenSpread() {
        common::Utf8Names decoder;
        const std::size_t sampled = std::min(size(), kSampledImages);
        const double waitingShare = waitingShareOf([&] {
            for (std::size_t i = 0; i < sampled; ++i)
                read(i, decoder);
        });
        const int threads = readThreadsFor(size() - sampled, waitingShare);
        ranges_.emplace(sampled, size(), threads);
        for (int i = 1; i < threads; ++i)
            startThread(&SharedRead::readRanges);
        readRanges(decoder);
    }

    void readRanges() {
        common::Utf8Names decoder;
        readRanges(decoder);
    }

    void readRanges(common::Utf8Names& decoder) {
        while (const auto range = ranges_->take()) {
            for (std::size_t i = range->begin; i < range->end && !progress_->cancelled; ++i)
                read(i, decoder);
        }
        takeOverFree(decoder);
    }

    // Every image no thread has claimed yet: those in the range of a thread that hangs on a
    // file are read by the threads that still move.
    void takeOverFree(common::Utf8Names& decoder) {
        for (std::size_t i = 0; i < size() && !progress_->cancelled; ++i) {
            if (claims_[i].load(std::memory_order_relaxed) == kFree)
                read(i, decoder);
        }
    }

    void takeOverFree() {
        common::Utf8Names decoder;
        takeOverFree(decoder);
    }

    // Reads image i unless another thread has claimed it.
    void read(std::size_t i, common::Utf8Names& decoder) {
        unsigned char expected = kFree;
        if (!claims_[i].compare_exchange_strong(expected, kReading))
            return;
        try {
            cells_[i] = entryOf(folder_.fd(), names_, i, decoder, readTitle_);
        } catch (...) {
            // Out of memory while making the entry, or a reader that throws: the image is
            // left out and the read is incomplete.
            failed_ = true;
        }
        claims_[i].store(kDone, std::memory_order_release);
        // The one count every image adds to: each more is traffic between the cores.
        if (progress_->read.fetch_add(1) + 1 == size())
            wake();
    }

    std::size_t done() const { return progress_->read.load(); }

    bool allClaimed() const {
        for (std::size_t i = 0; i < size(); ++i) {
            if (claims_[i].load(std::memory_order_relaxed) == kFree)
                return false;
        }
        return true;
    }

    // Until every image is in, the read is called off, or the reads still out have not
    // returned for stuckWait since the last one came in. Before that, while images are left
    // that nobody reads (the threads that took them all hang), another thread takes them.
    void waitForImages(std::chrono::milliseconds stuckWait) {
        std::size_t seen = 0;
        auto lastChange = Clock::now(); // an image came in, or a thread was added
        std::unique_lock lock(mutex_);
        while (done() < size() && !progress_->cancelled && threadsRunning_ > 0) {
            const auto now = Clock::now();
            if (const std::size_t count = done(); count != seen) {
                seen = count;
                lastChange = now;
            }
            const auto quiet = now - lastChange;
            if (quiet >= stuckWait / 5) {
                if (!allClaimed()) {
                    lock.unlock();
                    startThread(&SharedRead::takeOverFree);
                    lastChange = now;
                    lock.lock();
                } else if (seen > 0 && quiet >= stuckWait) {
                    return;
                }
            }
            changed_.wait_for(lock, kWatchInterval);
        }
    }

    FolderReader folder_;
    ImageNames names_;
    std::shared_ptr<ReadProgress> progress_;
    TitleReader readTitle_;
    QStringList entries_;
    QString* cells_ = nullptr; // taken before the threads: each writes only the cells it claimed
    std::unique_ptr<std::atomic<unsigned char>[]> claims_;
    std::optional<IndexRanges> ranges_; // set once the first thread knows how many follow
    std::atomic<int> threadsRunning_{0};
    std::atomic<bool> failed_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> threads_; // guarded by mutex_, as is leftBehind_
    bool leftBehind_ = false;
};

} // namespace

GameListRead readGameList(const QString& folder, std::shared_ptr<ReadProgress> progress,
                          TitleReader readTitle, std::chrono::milliseconds stuckWait) {
    try {
        const auto read = std::make_shared<SharedRead>(folder, progress, std::move(readTitle));
        read->list();
        if (read->size() > 0)
            read->readImages(stuckWait);
        GameListRead result = read->result();
        sortGameEntries(result.entries);
        return result;
    } catch (...) {
        // Out of memory while listing or sorting: nothing to show, and the window says so.
        return {{}, false};
    }
}

} // namespace catalogue
