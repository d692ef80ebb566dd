#pragma once

#include <QStringList>

class QStringListModel;

namespace catalogue {

// The endings of cartridge image names, matched without regard to letter case.
inline constexpr const char* kImageSuffixes[] = {".gb", ".cgb", ".gbc"};

// The game entries of a folder's cartridge images, in list order (see sortGameEntries).
// Lists regular files and links to them; skips hidden names, names that are not valid
// UTF-8 (Qt cannot hold them exactly), and anything that is not a regular file when opened.
QStringList gameEntries(const QString& folder);

// Replaces the whole content of the game list with the folder's entries in one reset,
// which also leaves no entry selected.
void RefreshGameList(QStringListModel& list, const QString& folder);

} // namespace catalogue
