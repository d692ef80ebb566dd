#pragma once

#include "catalogue/FolderWatch.h"

#include <QString>

#include <chrono>
#include <vector>

class QListView;
class QStringListModel;

namespace ui {

// Brings changes read from the folder into the game list, row by row, a step at a time, so
// that the list ends as a rescan would give it while the window goes on answering. Rows come
// and go through the list model's own inserts and removals, so the selection and every other
// place in the list stay with their entries; the entries in sight stay in sight. A selected
// entry that goes leaves the entry after it selected, or none after the last (as a rescan
// leaves none), unless its game is still there: renamed or rewritten, that game stays
// selected. The "No GB roms :)" line goes once an image comes.
//
// Between steps nothing else may change the list's rows; a rescan's new list calls the merge
// off (see FolderFollow).
class ListMerge {
public:
    ListMerge(QListView* list, catalogue::FolderChanges changes);

    // Merges for about `budget`, at least one change; true once all is merged.
    bool step(std::chrono::milliseconds budget);

    const catalogue::FolderChanges& changes() const { return changes_; }
    catalogue::FolderChanges takeChanges() { return std::move(changes_); }
    // The selected image was written anew, with the same entry: its flags may differ.
    bool selectedImageRewritten() const { return selectedRewritten_; }

private:
    void plan();
    void removeNextRun();
    void insertNextRun();
    void keepSelected();
    int rowFor(const QString& entry) const;
    int selectedRow() const;
    const QString* entryNamed(const QString& fileName) const;

    QListView* list_;
    QStringListModel* games_;
    catalogue::FolderChanges changes_;
    bool planned_ = false;
    std::vector<int> removals_;       // rows, last first: each run removed leaves the rows above
    std::vector<QString> insertions_; // entries, in list order
    std::size_t inserted_ = 0;
    int top_ = -1;            // the row at the top of the list's sight
    QString removedSelected_; // the selected entry, once removed
    bool selectedRewritten_ = false;
};

} // namespace ui
