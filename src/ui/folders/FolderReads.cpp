#include "ui/folders/FolderReads.h"

#include "common/BackgroundThreads.h"
#include "common/ProgramFolder.h"

#include <QTimer>

namespace ui {

// The thread that reads the selections' flags, and the way its answers come back. When its
// read hangs, it is let go as a whole: the thread is left behind with the read, and what the
// read answers at last is dropped with this object, which the answers are posted to.
class FolderReads::FlagsThread : public QObject {
public:
    explicit FlagsThread(QObject* parent) : QObject(parent), post(this) {}

    ResultsToWindow post;
    common::JobThread thread;
};

FolderReads::FolderReads(const QString& folder, HeaderReads reads, QObject* parent)
    : QObject(parent), folder_(folder), reads_(std::move(reads)), post_(this),
      flagsThread_(new FlagsThread(this)), flagsStuck_(new QTimer(this)) {
    if (!reads_.flags)
        flagsAtOnce_ = catalogue::FlagsAtOnce::create();
    flagsStuck_->setSingleShot(true);
    flagsStuck_->setInterval(reads_.stuckWait);
    connect(flagsStuck_, &QTimer::timeout, this, &FolderReads::leaveStuckFlagsRead);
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
    const bool started =
        common::startDetachedRead([this, send = post_.sender(), folder = folder_, progress,
                                   readTitle = reads_.title, stuckWait = reads_.stuckWait] {
            auto read = std::make_shared<const catalogue::GameListRead>(
                catalogue::readGameList(folder, progress, readTitle, stuckWait));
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
    const bool started = flagsThread_->thread.run(
        [this, send = flagsThread_->post.sender(), path, fileName, readFlags = reads_.flags] {
            catalogue::GameFlags flags;
            try {
                flags = readFlags ? readFlags(path) : catalogue::readGameFlags(path);
            } catch (...) {
                // Out of memory: shown as a game that declares nothing.
            }
            send([this, fileName, flags] { finishFlagsRead(fileName, flags); });
        });
    if (started)
        flagsStuck_->start();
    else
        QMetaObject::invokeMethod(
            this, [this, fileName] { finishFlagsRead(fileName, {}); }, Qt::QueuedConnection);
}

// The flags' read hangs (a share that stopped answering on that one file): the selections
// after it go to a new thread, so it holds up only itself.
void FolderReads::leaveStuckFlagsRead() {
    delete flagsThread_;
    flagsThread_ = new FlagsThread(this);
    flagsReading_ = false;
    if (flagsWanted_)
        startFlagsRead();
}

void FolderReads::finishFlagsRead(const QString& fileName, catalogue::GameFlags flags) {
    flagsStuck_->stop();
    flagsReading_ = false;
    if (flagsWanted_)
        startFlagsRead();
    else
        emit flagsRead(fileName, flags);
}

} // namespace ui
