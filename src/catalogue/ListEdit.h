#pragma once

#include "catalogue/FolderWatch.h"

#include <QStringList>

#include <cstddef>
#include <vector>

namespace catalogue {

// What changes read from a folder make of its game list: the rows that go and the entries
// that come, so that the list becomes what a rescan would list. An entry that a change
// leaves as it was is no edit. Rows without a file name (the "No GB roms :)" line) go once an
// image comes.
struct ListEdit {
    std::vector<int> removals; // rows, in ascending order
    QStringList insertions;    // entries, in list order

    std::size_t size() const { return removals.size() + std::size_t(insertions.size()); }
};

// In one pass over the list, which at 100,000 entries spread over the heap takes tens of
// milliseconds: off the window's thread.
ListEdit editFor(const QStringList& list, const FolderChanges& changes);

// The list with the edit made, in one pass.
QStringList edited(const QStringList& list, const ListEdit& edit);

} // namespace catalogue
