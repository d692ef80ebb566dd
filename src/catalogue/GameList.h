#pragma once

#include <QStringList>

class QStringListModel;

// The cartridge image patterns, matched without regard to letter case.
inline const QString kImagePatterns = QStringLiteral("*.gb;*.cgb;*.gbc");

// The game entries of a folder's cartridge images, in list order: ascending by the whole
// entry ignoring letter case (so by title, then by file name), exact text breaking ties.
// Lists regular files and links to them; skips hidden names, names that are not valid
// UTF-8 (Qt cannot hold them exactly), and anything that is not a regular file when opened.
QStringList GameEntries(const QString& folder);

// Sorts entries into list order.
void SortGameEntries(QStringList& entries);

// Replaces the whole content of the game list with the folder's entries in one reset,
// which also leaves no entry selected.
void RefreshGameList(QStringListModel& list, const QString& folder);
