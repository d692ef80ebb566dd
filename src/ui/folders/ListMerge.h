#pragma once

#include "catalogue/FolderWatch.h"
#include "catalogue/ListEdit.h"

#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class QListView;
class QStringListModel;

namespace ui {

// Brings changes read from the folder into the game list, a step at a time, so that the list
// ends as a rescan would give it while the window goes on answering. A few rows come and go
// through the list model's own inserts and removals, so the selection and every other place
// in the list stay with their entries. Each of those moves all the rows after it, a few
// megabytes at 100,000 games, so many changes at once (images copied in by the thousand)
// come as a new list made off the window's thread, which the list shows in place of the old
// one, the same game selected. Either way the entries in sight stay in sight. A selected
// entry that goes leaves the entry after it selected, or none after the last (as a rescan
// leaves none), unless its game is still there: renamed or rewritten, that game stays
// selected. The "No GB roms :)" line goes once an image comes.
//
// Between its plan and its last step nothing else may change the list's rows; a rescan's new
// list calls the merge off (see FolderFollow).
class ListMerge {
public:
    // What a merge does, worked out on any thread from the list as it is.
    struct Plan {
        std::shared_ptr<const catalogue::FolderChanges> changes;
        catalogue::ListEdit edit;
        std::optional<QStringList> replacement; // the new list, for many changes at once
        QStringList planned;                    // the list it was worked out from
    };
    static Plan plan(QStringList list, std::shared_ptr<const catalogue::FolderChanges> changes);
    // Lets go of a plan's lists on a thread of its own: the last hold on 100,000 entries
    // touches each of them, tens of milliseconds spent waiting for memory.
    static void letGo(Plan plan);

    ListMerge(QListView* list, Plan plan);
    ~ListMerge();
    ListMerge(const ListMerge&) = delete;
    ListMerge& operator=(const ListMerge&) = delete;

    // Merges for about `budget`, at least one change; true once all is merged.
    bool step(std::chrono::milliseconds budget);

    const catalogue::FolderChanges& changes() const { return *plan_.changes; }
    // The selected image was written anew, with the same entry: its flags may differ.
    bool selectedImageRewritten() const { return selectedRewritten_; }

private:
    void start();
    void replaceList();
    void removeNextRun();
    void insertNextRun();
    void keepSelected();
    int rowFor(const QString& entry) const;
    int selectedRow() const;
    const QString* entryNamed(const QString& fileName) const;

    QListView* list_;
    QStringListModel* games_;
    Plan plan_;
    bool started_ = false;
    std::size_t removed_ = 0; // of plan_.edit.removals, from the last
    qsizetype inserted_ = 0;  // of plan_.edit.insertions
    int top_ = -1;            // the row at the top of the list's sight
    QString removedSelected_; // the selected entry, once removed
    bool selectedRewritten_ = false;
};

} // namespace ui
