#include "ui/FolderReads.h"

#include "common/BackgroundThreads.h"
#include "common/ProgramFolder.h"

namespace ui {

FolderReads::FolderReads(const QString& folder, HeaderReads reads, QObject* parent)
    : QObject(parent), folder_(folder), reads_(std::move(reads)), post_(this) {
    if (!reads_.flags)
        flagsAtOnce_ = catalogue::FlagsAtOnce::create();
}

FolderReads::~FolderReads() {
    if (listProgress_)
        listProgress_->cancelled = true;
}

void FolderReads::setFolder(const QString& folder) {
    folder_ = folder;
    opensNeverWait_ = false;
}

void FolderReads::readGameList() {
    if (listProgress_)
        listProgress_->cancelled = true;
    auto progress = std::make_shared<catalogue::ReadProgress>();
    listProgress_ = progress;
    const bool started = common::startDetachedRead(
        [this, send = post_.sender(), folder = folder_, progress, readTitle = reads_.title] {
            auto read = std::make_shared<const catalogue::GameListRead>(
                catalogue::readGameList(folder, progress, readTitle));
            // `this` is only reached on the window's thread, and only while it exists.
            send([this, progress, read] { finishGameListRead(*progress, *read); });
        });
    if (!started)
        QMetaObject::invokeMethod(
            this,
            [this, progress] {
                finishGameListRead(*progress, {{}, false});
            },
            Qt::QueuedConnection);
}

// A read called off by a newer one never reports: its own `cancelled`, which told its readers
// to stop, is the one sign that its list is stale.
void FolderReads::finishGameListRead(const catalogue::ReadProgress& progress,
                                     const catalogue::GameListRead& read) {
    if (progress.cancelled)
        return;
    listProgress_.reset();
    opensNeverWait_ = read.opensNeverWait;
    emit gameListRead(read);
}

void FolderReads::readFlags(const QString& fileName) {
    flagsWanted_ = fileName;
    if (!flagsReading_)
        startFlagsRead();
}

void FolderReads::startFlagsRead() {
    const QString fileName = *std::exchange(flagsWanted_, std::nullopt);
    const QString path = common::pathInFolder(folder_, fileName);
    flagsReading_ = true;
    // Only where an open cannot wait: elsewhere the kernel may run a cached name's open
    // within the call, and a share's server that stalls would hold the window with it.
    if (const std::optional<catalogue::GameFlags> flags =
            flagsAtOnce_ && opensNeverWait_ ? flagsAtOnce_->read(path) : std::nullopt) {
        // Reported as a read on the flags' thread reports, after the selection's own events.
        QMetaObject::invokeMethod(
            this, [this, fileName, flags] { finishFlagsRead(fileName, *flags); },
            Qt::QueuedConnection);
        return;
    }
    const bool started =
        flagsThread_.run([this, send = post_.sender(), path, fileName, readFlags = reads_.flags] {
            catalogue::GameFlags flags;
            try {
                flags = readFlags ? readFlags(path) : catalogue::readGameFlags(path);
            } catch (...) {
                // Out of memory: shown as a game that declares nothing.
            }
            send([this, fileName, flags] { finishFlagsRead(fileName, flags); });
        });
    if (!started)
        QMetaObject::invokeMethod(
            this, [this, fileName] { finishFlagsRead(fileName, {}); }, Qt::QueuedConnection);
}

void FolderReads::finishFlagsRead(const QString& fileName, catalogue::GameFlags flags) {
    flagsReading_ = false;
    if (flagsWanted_)
        startFlagsRead();
    else
        emit flagsRead(fileName, flags);
}

} // namespace ui
