#pragma once

#include "catalogue/FlagsAtOnce.h"
#include "catalogue/GameList.h"
#include "catalogue/HeaderProbe.h"
#include "common/BackgroundThreads.h"
#include "ui/ResultPost.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace ui {

// How the window's reads reach the images; tests put readers in that wait on a latch.
struct HeaderReads {
    catalogue::TitleReader title; // none: the read's own (see catalogue::TitleReader)
    // None: the flags are read at once where the page cache holds them (FlagsAtOnce), else
    // with readGameFlags on the flags' thread.
    std::function<catalogue::GameFlags(const QString& path)> flags;
};

// Everything the window reads from its folder, off the window's thread, so it never waits on
// a file: the game list, read on threads of its own, and the flags of each selection, read
// one after another on one thread that outlives them. Only the newest read of each kind
// reports back.
class FolderReads : public QObject {
    Q_OBJECT

public:
    FolderReads(const QString& folder, HeaderReads reads, QObject* parent);
    ~FolderReads() override;

    // Reads FOLDER from now on; the reads going on are of the folder before.
    void setFolder(const QString& folder) { folder_ = folder; }

    // Starts reading the game list; a read still going is called off and never reports.
    void readGameList();
    // How far the game list read has come; null when none is going.
    const catalogue::ReadProgress* listProgress() const { return listProgress_.get(); }

    // Reads a game's flags. One read runs at a time; what is asked for meanwhile waits, and a
    // newer selection takes the place of one still waiting.
    void readFlags(const QString& fileName);
    bool readingFlags() const { return flagsReading_; }

signals:
    void gameListRead(const catalogue::GameListRead& read);
    void flagsRead(const QString& fileName, catalogue::GameFlags flags);

private:
    void startFlagsRead();
    void finishFlagsRead(const QString& fileName, catalogue::GameFlags flags);
    void finishGameListRead(quint64 generation, const catalogue::GameListRead& read);

    QString folder_;
    HeaderReads reads_;
    ResultPost post_;
    std::shared_ptr<catalogue::ReadProgress> listProgress_;
    quint64 listGeneration_ = 0;
    bool flagsReading_ = false;
    std::optional<QString> flagsWanted_;
    std::unique_ptr<catalogue::FlagsAtOnce> flagsAtOnce_;
    // Last, so it goes first: what it still runs reaches this only through post_.
    common::JobThread flagsThread_;
};

} // namespace ui
