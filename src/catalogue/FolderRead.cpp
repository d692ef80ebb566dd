#include "catalogue/FolderRead.h"

#include "catalogue/GameEntry.h"
#include "catalogue/HeaderProbe.h"
#include "catalogue/StorageWaits.h"
#include "catalogue/TitleBatch.h"
#include "common/BackgroundThreads.h"
#include "common/OwnDescriptors.h"
#include "common/Utf8Text.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace catalogue {

namespace {

// The first reader's first images tell whether the reads wait: few, since on a share the
// other readers are not started until they have been read.
constexpr std::size_t kSampledImages = 4;
// Reads that waited in at least this share of the sample wait on a device or a network.
constexpr std::size_t kWaitsPerSampledImage = 2; // one wait in every second read
// How often the waiting thread looks at the progress when no reader has ended.
constexpr std::chrono::milliseconds kWatchInterval{50};

using Clock = std::chrono::steady_clock;

} // namespace

// All that a reader and the read share: the reader says when it touches the read, the read
// says when it may no longer, and the reader counts its images for the progress. On a cache
// line of its own, as only its reader writes to it while the read goes on.
struct alignas(64) FolderRead::Link {
    std::atomic<bool> inside{false};
    std::atomic<bool> closed{false};
    std::atomic<std::size_t> read{0};
    std::atomic<bool> ended{false};
};

// What reading one image gave, to be handed over: its entry (null: no image), or a failure.
struct FolderRead::Outcome {
    std::size_t index = 0;
    QString entry;
    bool failed = false;
};

// An image as a reader takes it: what it reads the image with, out of the listing.
struct FolderRead::TakenImage {
    std::size_t index = 0;
    bool knownRegular = false;
    char name[NAME_MAX + 1]; // written when taken
};

// One reader, on its thread. Between its visits to the read it holds nothing of it.
class FolderRead::Reader {
public:
    Reader(FolderRead& read, Link& link, int folderFd, TitleReader readTitle, bool batched)
        : read_(read), link_(link), folderFd_(folderFd), readTitle_(std::move(readTitle)),
          batched_(batched) {}

    // Reads until no image is left or the read is over, first sampling the storage when
    // asked to; then says it has ended. A reader without a descriptor of the folder (out of
    // descriptors) reads nothing.
    void run(bool samples, std::size_t images, bool mayBatch) {
        try {
            if (folderFd_ >= 0 && samples)
                sampleAndRead(images, mayBatch);
            else if (folderFd_ >= 0)
                readAll();
        } catch (...) {
            // Out of memory for a ring: what this reader took and did not read is left out.
            if (visit()) {
                read_.failed_ = true;
                leave();
            }
        }
        end();
    }

private:
    // Samples the first images for whether the reads wait, then reads as the verdict says.
    void sampleAndRead(std::size_t images, bool mayBatch) {
        bool going = false;
        const long waits = waitsDuring([&] { going = readAlone(kSampledImages); });
        bool readsWait =
            std::size_t(waits) * kWaitsPerSampledImage >= std::min(images, kSampledImages);
        if (going && visit()) {
            readsWait = read_.tellStorageWaits(readsWait);
            leave();
            batched_ = mayBatch && !readsWait;
            readAll();
        }
    }

    void readAll() {
        std::unique_ptr<TitleBatch> batch;
        if (batched_)
            batch = TitleBatch::create();
        if (batch)
            while (readBatch(*batch)) {
            }
        else
            readAlone(SIZE_MAX);
    }

    void end() {
        link_.ended = true;
        if (visit()) {
            read_.tellReaderEnded();
            leave();
        }
    }

    // Announces the reader on its link; false once the read is over, which it must then
    // never touch again.
    bool visit() {
        link_.inside.store(true);
        if (!link_.closed.load())
            return true;
        link_.inside.store(false);
        return false;
    }
    void leave() { link_.inside.store(false); }

    // Reads up to most images one at a time, handing each over before it takes the next;
    // false once the read is over.
    bool readAlone(std::size_t most) {
        std::optional<Outcome> outcome;
        for (std::size_t count = 0;; ++count) {
            if (!visit())
                return false;
            if (outcome)
                read_.store(link_, *outcome);
            const bool taken = count < most && read_.take(cursor_, image_);
            leave();
            if (!taken)
                return true;
            outcome = outcomeOf(image_, [&] {
                return readTitle_ ? readTitle_(folderFd_, image_.name, image_.knownRegular)
                                  : readTitleAt(folderFd_, image_.name, image_.knownRegular);
            });
        }
    }

    // Reads the next batch of images; false once none is left or the read is over. A name
    // the listing did not see as a regular file is read alone.
    bool readBatch(TitleBatch& batch) {
        TakenImage images[TitleBatch::kImages];
        int count = 0;
        if (!visit())
            return false;
        while (count < TitleBatch::kImages && read_.take(cursor_, images[count]))
            ++count;
        leave();
        const char* names[TitleBatch::kImages];
        std::size_t batched[TitleBatch::kImages];
        int batchedCount = 0;
        bool going = true;
        for (int i = 0; i < count; ++i) {
            if (images[i].knownRegular) {
                names[batchedCount] = images[i].name;
                batched[batchedCount++] = std::size_t(i);
            } else {
                going = going && handOver(outcomeOf(images[i], [&] {
                            return readTitleAt(folderFd_, images[i].name, false);
                        }));
            }
        }
        batch.read(folderFd_, names, batchedCount,
                   [&](int image, const common::ListedRead& listed, const char* field) {
                       going = going && handOver(outcomeOf(images[batched[image]], [&] {
                                   return titleOfListedRead(listed, field);
                               }));
                   });
        return going && count > 0;
    }

    bool handOver(Outcome outcome) {
        if (!visit())
            return false;
        read_.store(link_, outcome);
        leave();
        return true;
    }

    // The image's entry from the title that readTitle gives (none: the name is no image),
    // unless its name is not valid UTF-8, which is not read at all.
    template <typename ReadTitle>
    Outcome outcomeOf(const TakenImage& image, ReadTitle&& readTitle) {
        Outcome outcome{image.index, {}, false};
        try {
            if (const std::optional<QString> fileName = decoder_.decode(image.name)) {
                if (const std::optional<QString> title = readTitle())
                    outcome.entry = makeGameEntry(*title, *fileName);
            }
        } catch (...) {
            // Out of memory while making the entry, or a reader that throws: the image is
            // left out and the read is incomplete.
            outcome.failed = true;
        }
        return outcome;
    }

    FolderRead& read_;
    Link& link_;
    const int folderFd_;
    const TitleReader readTitle_;
    bool batched_;
    common::Utf8Names decoder_;
    ImageChunks::Cursor cursor_;
    TakenImage image_;
};

FolderRead::FolderRead(int folderFd, ImageNames names, bool opensNeverWait,
                       std::shared_ptr<ReadProgress> progress, TitleReader readTitle)
    : folderFd_(folderFd), names_(std::move(names)), opensNeverWait_(opensNeverWait),
      progress_(std::move(progress)), readTitle_(std::move(readTitle)), chunks_(names_.size()),
      entries_(qsizetype(names_.size())), cells_(entries_.data()) {}

FolderRead::~FolderRead() {
    close();
}

GameListRead FolderRead::read(std::chrono::milliseconds stuckWait) {
    if (names_.size() > 0) {
        startReader(std::nullopt);
        watch(stuckWait);
    }
    close();
    const std::size_t count = imagesRead();
    progress_->read = count;
    entries_.removeIf([](const QString& entry) { return entry.isNull(); });
    return {std::move(entries_), count == names_.size() && !failed_, 0, opensNeverWait_};
}

// A reader started with no verdict yet samples the storage for one. One that cannot be
// started is not missed while others read; the first one is, and this thread reads then.
void FolderRead::startReader(std::optional<bool> readsWait) {
    auto link = std::make_shared<Link>();
    const bool mayBatch = opensNeverWait_ && !readTitle_;
    const std::size_t images = names_.size();
    auto body = [this, link, readsWait, mayBatch, images](int folderFd, TitleReader readTitle) {
        Reader(*this, *link, folderFd, std::move(readTitle), mayBatch && readsWait == false)
            .run(!readsWait, images, mayBatch);
    };
    links_.push_back(link);
    try {
        threads_.push_back(common::startRead([body, folderFd = folderFd_, readTitle = readTitle_] {
            const common::OwnDescriptor folder(folderFd);
            body(folder.fd(), readTitle);
        }));
    } catch (...) {
        if (readsWait) {
            links_.pop_back();
            return;
        }
        threads_.emplace_back(); // none to join
        body(folderFd_, readTitle_);
    }
}

void FolderRead::startReaders(bool readsWait) {
    for (int i = 1; i < readThreadsFor(names_.size(), readsWait) && !chunks_.allHandedOut(); ++i)
        startReader(readsWait);
}

// Until every reader has ended, the read is called off, or the images still out have not
// come in for stuckWait since the last one did while none is left to take. Before that, while
// images are left that nobody takes (every reader hangs), one more reader is started for them.
void FolderRead::watch(std::chrono::milliseconds stuckWait) {
    const auto start = Clock::now();
    auto lastChange = start; // an image came in, or readers were added
    std::size_t seen = 0;
    bool othersStarted = false;
    std::unique_lock lock(mutex_);
    while (!allReadersEnded() && !progress_->cancelled) {
        changed_.wait_for(lock, kWatchInterval);
        const auto now = Clock::now();
        if (!readsWait_ && now - start >= stuckWait / 5)
            readsWait_ = true; // the sample itself hangs
        if (readsWait_ && !othersStarted) {
            othersStarted = true;
            const bool readsWait = *readsWait_;
            lock.unlock();
            startReaders(readsWait);
            lock.lock();
            lastChange = now;
        }
        const std::size_t count = imagesRead();
        progress_->read = count;
        if (count != seen) {
            seen = count;
            lastChange = now;
            continue;
        }
        const auto quiet = now - lastChange;
        if (!chunks_.allHandedOut()) {
            if (othersStarted && quiet >= stuckWait / 5) {
                const bool readsWait = *readsWait_;
                lock.unlock();
                startReader(readsWait);
                lock.lock();
                lastChange = now;
            }
        } else if (quiet >= stuckWait) {
            return;
        }
    }
}

// From here on no reader touches the read: those that are handing over are waited out (they
// only copy and count), and those that have ended are joined. The rest hang on an image, and
// are left to it.
void FolderRead::close() {
    if (std::exchange(closed_, true))
        return;
    for (const std::shared_ptr<Link>& link : links_) {
        link->closed.store(true);
        while (link->inside.load())
            std::this_thread::yield();
    }
    for (std::size_t i = 0; i < threads_.size(); ++i) {
        if (!threads_[i].joinable())
            continue;
        if (links_[i]->ended)
            threads_[i].join();
        else
            threads_[i].detach();
    }
}

std::size_t FolderRead::imagesRead() const {
    std::size_t count = 0;
    for (const std::shared_ptr<Link>& link : links_)
        count += link->read.load(std::memory_order_relaxed);
    return count;
}

bool FolderRead::allReadersEnded() const {
    return std::all_of(links_.begin(), links_.end(),
                       [](const std::shared_ptr<Link>& link) { return link->ended.load(); });
}

bool FolderRead::take(ImageChunks::Cursor& cursor, TakenImage& image) {
    if (progress_->cancelled.load(std::memory_order_relaxed))
        return false;
    const std::optional<std::size_t> i = chunks_.next(cursor);
    if (!i)
        return false;
    image.index = *i;
    image.knownRegular = names_.knownRegular(*i);
    // Only the name's own bytes: strncpy would fill the rest of the 256 with zeros.
    const char* name = names_.name(*i);
    const std::size_t length = std::min(std::strlen(name), sizeof image.name - 1);
    std::memcpy(image.name, name, length);
    image.name[length] = '\0';
    return true;
}

void FolderRead::store(Link& link, Outcome& outcome) {
    if (outcome.failed)
        failed_ = true;
    else
        cells_[outcome.index] = std::move(outcome.entry);
    link.read.store(link.read.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

// Gives the sample's verdict unless the read has already taken one; the verdict that holds.
bool FolderRead::tellStorageWaits(bool readsWait) {
    const std::lock_guard lock(mutex_);
    if (!readsWait_)
        readsWait_ = readsWait;
    changed_.notify_all();
    return *readsWait_;
}

void FolderRead::tellReaderEnded() {
    const std::lock_guard lock(mutex_);
    changed_.notify_all();
}

} // namespace catalogue
