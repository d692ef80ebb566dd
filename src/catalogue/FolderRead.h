#pragma once

#include "catalogue/FolderListing.h"
#include "catalogue/GameList.h"
#include "catalogue/ImageChunks.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace catalogue {

// The reading of a listed folder's images, on reader threads, by the thread that listed it.
//
// The first reader reads a few images alone and tells from them, once, whether the reads
// wait on a device or a network; if it has not told within a fifth of the stuck-read wait,
// they do. That holds for the rest of the read: one reader per core where they do not
// (reading a batch at a time where the file system allows), one per image up to many where
// they do. While images are left that no reader takes, because every reader hangs, another
// reader is started now and then.
//
// A reader shares nothing with the read while it reads an image: it copies the image's name
// and takes a descriptor of the folder of its own first, and touches the read again only to
// hand the entry over and take the next image, each time announcing itself on its link. When
// the read is over, every link is closed and the read waits out the readers that are handing
// over just then; from then on no reader touches it, so it goes with everything it holds on
// this thread. A reader left behind on an image that hangs keeps its link, its descriptor
// and that image's name, and ends once its read returns.
class FolderRead {
public:
    FolderRead(int folderFd, ImageNames names, bool opensNeverWait,
               std::shared_ptr<ReadProgress> progress, TitleReader readTitle);
    ~FolderRead();
    FolderRead(const FolderRead&) = delete;
    FolderRead& operator=(const FolderRead&) = delete;

    // Reads every image and waits for the readers, as readGameList says; the entries come in
    // listing order.
    GameListRead read(std::chrono::milliseconds stuckWait);

private:
    class Reader;
    struct Link;
    struct Outcome;
    struct TakenImage;

    void startReader(std::optional<bool> readsWait);
    void startReaders(bool readsWait);
    void watch(std::chrono::milliseconds stuckWait);
    void close();
    std::size_t imagesRead() const;
    bool allReadersEnded() const;
    // What readers call, each only while announced on its link.
    bool take(ImageChunks::Cursor& cursor, TakenImage& image);
    void store(Link& link, Outcome& outcome);
    bool tellStorageWaits(bool readsWait);
    void tellReaderEnded();

    const int folderFd_;
    const ImageNames names_;
    const bool opensNeverWait_;
    const std::shared_ptr<ReadProgress> progress_;
    const TitleReader readTitle_;
    ImageChunks chunks_;
    QStringList entries_;
    QString* cells_; // taken before the readers: each writes only the cells it took
    std::atomic<bool> failed_{false};
    // Touched by this thread alone, which starts every reader.
    std::vector<std::shared_ptr<Link>> links_;
    std::vector<std::thread> threads_;
    bool closed_ = false;
    // Guards the verdict; readers wake this thread through it.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<bool> readsWait_;
};

} // namespace catalogue
