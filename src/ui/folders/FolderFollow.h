#pragma once

#include "catalogue/FolderWatch.h"
#include "ui/background/ResultsToWindow.h"
#include "ui/folders/ListMerge.h"

#include <QObject>

#include <memory>
#include <vector>

class QListView;

namespace ui {

// Keeps the game list as the folder shown is: images added, removed, renamed or rewritten
// there come into the list within a fraction of a second, and only those images are read
// (catalogue::FolderWatch), never the whole folder again. The changes are merged a step at a
// time (ListMerge), each short, so the window answers throughout, even while thousands of
// images are copied in: what a merge does is worked out from the list on a thread of its
// own, since a pass over 100,000 entries takes tens of milliseconds. Where the folder cannot be
// watched the list stays as read, and nothing is said: F5 and the right press read it again, as
// ever.
//
// A read of the whole folder (a rescan) replaces the list: changes that come meanwhile wait
// for its list and are merged into it then, since the read may have listed the folder
// before they were made. Merging them again is harmless: each change says what a name holds
// now.
class FolderFollow : public QObject {
    Q_OBJECT

public:
    enum class Following {
        Starting, // the watch is being set up
        Yes,      // changes are seen
        No,       // no watch: none could be had, or the folder went away
    };

    FolderFollow(QListView* list, QObject* parent);
    ~FolderFollow() override;

    // Follows FOLDER from now on; changes of the folder before are dropped.
    void setFolder(const QString& folder);
    // A read of the whole folder has started: changes wait for its list. Where the folder is
    // not watched, it is tried again.
    void listReadStarted();
    // The read's list is shown: the changes since it started are merged into it.
    void listShown();
    Following following() const { return following_; }

signals:
    // The selected image was written anew and its entry is the same: its flags may not be.
    void selectedImageRewritten();
    // Changes are in the list: read whole (the kernel had lost some), and how many images
    // were read for them.
    void changesMerged(bool whole, int imagesRead);

private:
    void startWatch();
    void takeChanges(quint64 watch, catalogue::FolderChanges changes);
    void watchEnded(quint64 watch);
    void scheduleStep();
    void mergeStep();
    void planMerge();
    void takePlan(quint64 number, std::shared_ptr<ListMerge::Plan> plan);
    void putBack(catalogue::FolderChanges changes);

    QListView* list_;
    QString folder_;
    std::unique_ptr<catalogue::FolderWatch> watch_;
    quint64 watchNumber_ = 0; // reports of an older watch are dropped
    Following following_ = Following::No;
    bool listReading_ = false;
    bool stepScheduled_ = false;
    std::vector<catalogue::FolderChanges> waiting_; // in the order they came
    // The changes whose merge is being worked out, and which working out counts.
    std::shared_ptr<const catalogue::FolderChanges> planned_;
    quint64 planNumber_ = 0;
    std::unique_ptr<ListMerge> merge_;
    ResultsToWindow post_;
};

} // namespace ui
