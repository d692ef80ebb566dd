#pragma once

#include "catalogue/GameList.h"

#include <QString>
#include <QStringList>

#include <memory>

// The entries of a folder's read, for tests that look at what is listed, not at its progress.
inline QStringList gameEntries(const QString& folder) {
    return catalogue::readGameList(folder, std::make_shared<catalogue::ReadProgress>()).entries;
}
