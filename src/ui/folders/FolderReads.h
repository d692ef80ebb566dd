#pragma once

#include "catalogue/FlagsAtOnce.h"
#include "catalogue/GameList.h"
#include "catalogue/HeaderProbe.h"
#include "common/BackgroundThreads.h"
#include "ui/background/ResultsToWindow.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace ui {

// How the window's reads reach the images; tests put readers in that wait on a latch.
struct HeaderReads {
    catalogue::TitleReader title; // none: the read's own (see catalogue::TitleReader)
    // None: the flags are read at once where the page cache holds them (FlagsAtOnce) on a
    // folder whose file system answers a cached open without waiting, else with
    // readGameFlags on the flags' thread.
    std::function<catalogue::GameFlags(const QString& path)> flags;
    // How long a read that no longer returns is waited for (tests shorten it).
    std::chrono::milliseconds stuckWait = catalogue::kStuckReadWait;
};

// Everything the window reads from its folder, off the window's thread, so it never waits on
// a file: the game list, read on threads of its own, and the flags of each selection, read
// one after another on one thread that outlives them, until one hangs. Only the newest read
// of each kind reports back.
class FolderReads : public QObject {
    Q_OBJECT

public:
    FolderReads(const QString& folder, HeaderReads reads, QObject* parent);
    ~FolderReads() override;

    // Reads FOLDER from now on; the reads going on are of the folder before.
    void setFolder(const QString& folder);

    // Starts reading the game list; a read still going is called off and never reports.
    void readGameList();
    // How far the game list read has come; null when none is going.
    const catalogue::ReadProgress* listProgress() const { return listProgress_.get(); }

    // Reads a game's flags. One read runs at a time; what is asked for meanwhile waits, and a
    // newer selection takes the place of one still waiting. A read that has not returned
    // within the stuck wait is left behind, and never reports.
    void readFlags(const QString& fileName);
    bool readingFlags() const { return flagsReading_; }

signals:
    void gameListRead(const catalogue::GameListRead& read);
    void flagsRead(const QString& fileName, catalogue::GameFlags flags);

private:
    class FlagsThread;

    void startFlagsRead();
    void leaveStuckFlagsRead();
    void finishFlagsRead(const QString& fileName, catalogue::GameFlags flags);
    void finishGameListRead(const catalogue::ReadProgress& progress,
                            const catalogue::GameListRead& read);

    QString folder_;
    HeaderReads reads_;
    // Brings the list reads back while this exists. It guards this object's lifetime, not
    // the list's freshness: that is the read's own `cancelled` (see finishGameListRead).
    ResultsToWindow post_;
    std::shared_ptr<catalogue::ReadProgress> listProgress_;
    // What the newest list read of the folder found: only then may the window's own thread
    // open its images (FlagsAtOnce). Until the first is in, nothing is known of it.
    bool opensNeverWait_ = false;
    // The one "newest wins" for selections, here on the window's thread rather than in the
    // flags' thread's queue: only the window knows which selection is newest, and with one
    // read out at a time (a read at once starts only while none is; one left behind answers
    // to a FlagsThread that is gone) no older answer can come after a newer one, so an
    // answer needs no check of its own. The newest selection asked for meanwhile waits in
    // flagsWanted_, in the place of any older one.
    bool flagsReading_ = false;
    std::optional<QString> flagsWanted_;
    std::unique_ptr<catalogue::FlagsAtOnce> flagsAtOnce_;
    FlagsThread* flagsThread_; // a child, replaced when its read hangs
    QTimer* flagsStuck_;       // runs while the flags' thread reads
};

} // namespace ui
