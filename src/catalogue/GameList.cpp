#include "catalogue/GameList.h"

#include "catalogue/FolderListing.h"
#include "catalogue/GameEntry.h"
#include "catalogue/GameSort.h"
#include "catalogue/TitleBatch.h"
#include "common/BackgroundThreads.h"
#include "common/FileSystemKind.h"
#include "common/OwnDescriptors.h"
#include "common/Utf8Text.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace catalogue {

namespace {

// Chunks long enough that taking one costs nothing next to its reads, short enough that
// the readers finish close together.
constexpr std::size_t kShortestChunk = 8;
constexpr std::size_t kLongestChunk = 64;
constexpr std::size_t kChunksPerFolder = 256;
// The first reader's first images tell whether the reads wait: few, since on a share
// most readers are not started until they have been read.
constexpr std::size_t kSampledImages = 4;
// Reads that waited in at least this share of the sample wait on a device or a network.
constexpr std::size_t kWaitsPerSampledImage = 2; // one wait in every second read
// Where reads wait, this many are kept in flight: a share serves them side by side, and a
// device that serves one at a time is kept busy.
constexpr int kReadThreadsForWaitingStorage = 64;
// Below this many images per reader, starting a thread costs more than it saves.
constexpr std::size_t kLeastImagesPerThread = 16;
// A reader adds to the shared progress after this many images, not after each: the count
// all readers write to is traffic between the cores.
constexpr std::size_t kImagesPerProgressStep = 8;
// How often the waiting thread looks at the progress when no reader has ended.
constexpr std::chrono::milliseconds kWatchInterval{50};

using Clock = std::chrono::steady_clock;

// One read of a folder, shared by the threads that read it: a reader that hangs on a file
// and is left behind still holds everything it will write to when its read returns.
class FolderRead : public std::enable_shared_from_this<FolderRead> {
public:
    FolderRead(const QString& folder, std::shared_ptr<ReadProgress> progress, TitleReader reader)
        : folder_(folder), progress_(std::move(progress)), readTitle_(std::move(reader)) {}

    // Lists the folder; false, with folderError set, when it cannot be listed.
    bool list() {
        std::optional<ImageNames> names = folder_.listImages();
        if (!names)
            return false;
        names_ = std::move(*names);
        entries_ = QStringList(qsizetype(names_.size()));
        cells_ = entries_.data();
        done_ = std::make_unique<std::atomic<bool>[]>(names_.size());
        chunks_.emplace(names_.size());
        progress_->images = names_.size();
        progress_->listed = true;
        opensNeverWait_ = common::opensNeverWait(folder_.fd());
        return true;
    }

    int folderError() const { return folder_.error(); }

    // Reads every image on reader threads and waits for them; see readGameList.
    void readImages(std::chrono::milliseconds stuckWait) {
        if (names_.size() == 0)
            return;
        if (!startReader(&FolderRead::firstReader))
            runCounted(&FolderRead::firstReader); // no thread to be had: this one reads
        waitForReaders(stuckWait);
        endReaders();
    }

    // What was read; from here on, readers that are left behind change nothing of it.
    GameListRead result() {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        GameListRead read;
        std::size_t count = 0;
        for (std::size_t i = 0; i < names_.size(); ++i)
            count += done_[i].load(std::memory_order_acquire);
        progress_->read = count;
        if (count == names_.size()) {
            read.entries = std::move(entries_);
        } else {
            for (std::size_t i = 0; i < names_.size(); ++i) {
                if (done_[i].load(std::memory_order_acquire))
                    read.entries.append(cells_[i]);
            }
        }
        read.entries.removeIf([](const QString& entry) { return entry.isNull(); });
        read.complete = count == names_.size() && !failed_;
        read.opensNeverWait = opensNeverWait_;
        return read;
    }

private:
    // What one reader keeps for itself.
    struct Reader {
        common::Utf8Names decoder;
        ImageChunks::Cursor cursor;
        std::size_t unpublished = 0; // images read but not yet in the progress
        std::unique_ptr<TitleBatch> batch;
        bool batchTried = false;
    };

    // Starts a reader for every other core, samples the storage on its first images, starts
    // as many more readers as that asks for, and reads on with them all.
    void firstReader() {
        const int perCore = readThreadsFor(names_.size(), false);
        for (int i = 1; i < perCore; ++i)
            startReader(&FolderRead::reader);
        Reader reader;
        const long waits = waitsDuring([&] {
            for (std::size_t i = 0; i < kSampledImages && readNext(reader); ++i) {
            }
        });
        const bool readsWait =
            std::size_t(waits) * kWaitsPerSampledImage >= std::min(names_.size(), kSampledImages);
        // Where reads wait, each is a thread's wait of its own; where they do not, the
        // built-in reads go to the kernel a batch at a time.
        batched_ = !readsWait && !readTitle_;
        const int threads = readThreadsFor(names_.size(), readsWait);
        for (int i = perCore; i < threads; ++i)
            startReader(&FolderRead::reader);
        readAll(reader);
    }

    void reader() {
        Reader reader;
        readAll(reader);
    }

    void readAll(Reader& reader) {
        while (usesBatches(reader) ? readBatch(reader) : readNext(reader)) {
        }
        publish(reader);
    }

    bool usesBatches(Reader& reader) {
        if (!batched_.load(std::memory_order_relaxed))
            return false;
        if (!reader.batchTried) {
            reader.batchTried = true;
            reader.batch = TitleBatch::create();
        }
        return reader.batch != nullptr;
    }

    // Reads a batch of the reader's next images; false when none is left or the read is
    // called off. A name the listing did not see as a regular file is read alone.
    bool readBatch(Reader& reader) {
        if (progress_->cancelled.load(std::memory_order_relaxed))
            return false;
        std::size_t images[TitleBatch::kImages];
        const char* names[TitleBatch::kImages];
        int count = 0;
        bool taken = false;
        while (count < TitleBatch::kImages) {
            const std::optional<std::size_t> i = chunks_->next(reader.cursor);
            if (!i)
                break;
            taken = true;
            ++reader.unpublished;
            if (names_.knownRegular(*i) && reader.decoder.decode(names_.name(*i))) {
                images[count] = *i;
                names[count++] = names_.name(*i);
            } else {
                readImage(*i, reader.decoder);
            }
        }
        reader.batch->read(folder_.fd(), names, count,
                           [&](int image, const common::ListedRead& read, const char* field) {
                               enterImage(images[image], reader.decoder,
                                          [&] { return titleOfListedRead(read, field); });
                           });
        publish(reader);
        return taken;
    }

    // Reads the reader's next image; false when none is left or the read is called off.
    bool readNext(Reader& reader) {
        if (progress_->cancelled.load(std::memory_order_relaxed))
            return false;
        const std::size_t chunk = reader.cursor.chunk;
        const std::optional<std::size_t> i = chunks_->next(reader.cursor);
        if (!i)
            return false;
        if (reader.cursor.chunk != chunk || reader.unpublished == kImagesPerProgressStep)
            publish(reader);
        readImage(*i, reader.decoder);
        ++reader.unpublished;
        return true;
    }

    void readImage(std::size_t i, common::Utf8Names& decoder) {
        enterImage(i, decoder, [&] {
            const int fd = folder_.fd();
            const char* name = names_.name(i);
            const bool knownRegular = names_.knownRegular(i);
            return readTitle_ ? readTitle_(fd, name, knownRegular)
                              : readTitleAt(fd, name, knownRegular);
        });
    }

    // Makes image i's entry from the title that readTitle gives (none: the name is no
    // image), unless its name is not valid UTF-8.
    template <typename ReadTitle>
    void enterImage(std::size_t i, common::Utf8Names& decoder, ReadTitle&& readTitle) {
        try {
            if (const std::optional<QString> fileName = decoder.decode(names_.name(i))) {
                if (const std::optional<QString> title = readTitle())
                    cells_[i] = makeGameEntry(*title, *fileName);
            }
        } catch (...) {
            // Out of memory while making the entry, or a reader that throws: the image is
            // left out and the read is incomplete.
            failed_ = true;
        }
        done_[i].store(true, std::memory_order_release);
    }

    void publish(Reader& reader) {
        const std::lock_guard lock(mutex_);
        if (!closed_)
            progress_->read += reader.unpublished;
        reader.unpublished = 0;
    }

    // Runs body on a reader thread; false when none could be started. Once the read has
    // given up on readers that hang, those started later are left to run as well.
    bool startReader(void (FolderRead::*body)()) {
        {
            const std::lock_guard lock(mutex_);
            ++running_;
        }
        try {
            std::thread thread = common::startRead([self = shared_from_this(), body] {
                common::useOwnDescriptorTable(self->folder_.fd());
                self->runCounted(body);
            });
            const std::lock_guard lock(mutex_);
            if (leftBehind_)
                thread.detach();
            else
                threads_.push_back(std::move(thread));
            return true;
        } catch (...) {
            const std::lock_guard lock(mutex_);
            --running_;
            return false;
        }
    }

    // The caller has counted it in running_.
    void runCounted(void (FolderRead::*body)()) {
        try {
            (this->*body)();
        } catch (...) {
            failed_ = true;
        }
        const std::lock_guard lock(mutex_);
        --running_;
        readerEnded_.notify_all();
    }

    // Until every reader has ended, the read is called off, or the reads still out have not
    // returned for stuckWait since the last one came in. Before that, while images are left
    // that nobody takes (every reader hangs), one more reader is started for them.
    void waitForReaders(std::chrono::milliseconds stuckWait) {
        std::size_t seen = 0;
        auto lastChange = Clock::now(); // an image came in, or a reader was added
        std::unique_lock lock(mutex_);
        while (running_ > 0 && !progress_->cancelled) {
            readerEnded_.wait_for(lock, kWatchInterval);
            const auto now = Clock::now();
            if (const std::size_t count = progress_->read; count != seen) {
                seen = count;
                lastChange = now;
                continue;
            }
            const auto quiet = now - lastChange;
            if (quiet >= stuckWait / 5 && !chunks_->allHandedOut()) {
                lock.unlock();
                startReader(&FolderRead::reader);
                lastChange = now;
                lock.lock();
            } else if (seen > 0 && quiet >= stuckWait) {
                return;
            }
        }
    }

    // Readers that have ended are joined, so none outlives a read that is complete; those
    // that hang on a file are left behind with what they hold. A reader joined here may have
    // started another just before it ended, so the list is taken again until it stays empty.
    void endReaders() {
        {
            const std::lock_guard lock(mutex_);
            leftBehind_ = running_ > 0;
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

    ImageFolder folder_;
    ImageNames names_;
    std::shared_ptr<ReadProgress> progress_;
    TitleReader readTitle_;
    QStringList entries_;
    QString* cells_ = nullptr; // taken before the readers: each writes only the cells it took
    std::unique_ptr<std::atomic<bool>[]> done_; // a cell is written and may be taken
    std::optional<ImageChunks> chunks_;
    std::atomic<bool> failed_{false};
    bool opensNeverWait_ = false;
    std::atomic<bool> batched_{false}; // readers read a batch at a time from now on
    std::mutex mutex_; // guards the members below, and the progress's count once closed
    std::condition_variable readerEnded_;
    int running_ = 0;
    std::vector<std::thread> threads_;
    bool leftBehind_ = false;
    bool closed_ = false;
};

} // namespace

GameListRead readGameList(const QString& folder, std::shared_ptr<ReadProgress> progress,
                          TitleReader readTitle, std::chrono::milliseconds stuckWait) {
    // No folder at all (the program's own could not be found): nothing to list, and
    // nothing to say beyond what was said of the program folder.
    if (folder.isEmpty())
        return {};
    try {
        GameListRead result;
        {
            const auto read = std::make_shared<FolderRead>(folder, progress, std::move(readTitle));
            if (!read->list())
                return {{}, false, read->folderError()};
            read->readImages(stuckWait);
            result = read->result();
        } // the listing goes before the sort, unless a reader left behind still holds it
        sortGameEntries(result.entries);
        return result;
    } catch (...) {
        // Out of memory while listing or sorting: nothing to show, and the window says so.
        return {{}, false};
    }
}

ImageChunks::ImageChunks(std::size_t count) : count_(count) {
    const std::size_t length = std::clamp(count / kChunksPerFolder, kShortestChunk, kLongestChunk);
    chunkCount_ = (count + length - 1) / length;
    chunks_ = std::make_unique<Chunk[]>(chunkCount_);
    for (std::size_t c = 0; c < chunkCount_; ++c) {
        chunks_[c].next = c * length;
        chunks_[c].end = std::min(count, (c + 1) * length);
    }
}

// Points the cursor at a chunk; whether that chunk has indices left.
bool ImageChunks::take(Cursor& cursor, std::size_t chunk) {
    cursor.chunk = chunk;
    return chunks_[chunk].next.load(std::memory_order_relaxed) < chunks_[chunk].end;
}

// The claim on an index is the one step readers share, a count in its chunk: it only ever
// meets another reader at the end of the read, when one helps with a chunk that another is
// still in, so it costs next to nothing beside the read it hands out.
std::optional<std::size_t> ImageChunks::next(Cursor& cursor) {
    for (;;) {
        if (cursor.chunk < chunkCount_) {
            Chunk& chunk = chunks_[cursor.chunk];
            const std::size_t i = chunk.next.fetch_add(1, std::memory_order_relaxed);
            if (i < chunk.end)
                return i;
        }
        if (const std::size_t fresh = nextChunk_.fetch_add(1, std::memory_order_relaxed);
            fresh < chunkCount_) {
            take(cursor, fresh);
            continue;
        }
        std::size_t open = 0;
        while (open < chunkCount_ && !take(cursor, open))
            ++open;
        if (open == chunkCount_)
            return std::nullopt;
    }
}

bool ImageChunks::allHandedOut() const {
    for (std::size_t c = 0; c < chunkCount_; ++c) {
        if (chunks_[c].next.load(std::memory_order_relaxed) < chunks_[c].end)
            return false;
    }
    return true;
}

int readThreadsFor(std::size_t images, bool readsWait) {
    const std::size_t wanted = readsWait ? std::size_t(kReadThreadsForWaitingStorage)
                                         : std::max(1U, std::thread::hardware_concurrency());
    return int(std::clamp<std::size_t>(images / kLeastImagesPerThread, 1, wanted));
}

long waitsDuring(const std::function<void()>& step) {
    rusage before{};
    getrusage(RUSAGE_THREAD, &before);
    step();
    rusage after{};
    getrusage(RUSAGE_THREAD, &after);
    return after.ru_nvcsw - before.ru_nvcsw;
}

} // namespace catalogue
