#pragma once

#include <QStringList>

namespace catalogue {

// Sorts game entries into list order: ascending by the whole entry ignoring letter case
// (so by title, then by file name), the exact text breaking ties.
void sortGameEntries(QStringList& entries);

// Whether entry a stands before entry b in list order.
bool comesBeforeInList(const QString& a, const QString& b);

} // namespace catalogue
