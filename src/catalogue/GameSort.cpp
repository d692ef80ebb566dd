#include "catalogue/GameSort.h"

#include "common/BackgroundThreads.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace catalogue {

namespace {

char16_t foldAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

// Qt's comparison ignoring case from position i on, started at a whole character.
int compareFoldedByQt(QStringView a, QStringView b, qsizetype i) {
    if (i > 0 && a[i - 1].isHighSurrogate())
        --i; // the texts differ in the second half of a character
    return a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive);
}

// Compares as the case-folded texts would compare, without making folded copies (at 100,000
// entries they took more time than the sort itself and as much memory as the list). Qt folds
// one character at a time and never changes a text's length, so equal stretches are skipped
// whole, ASCII letters are folded here, and any other difference is left to Qt's comparison
// ignoring case, which folds the same way.
int compareFolded(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0;; ++i) {
        i = std::mismatch(a.begin() + i, a.begin() + common, b.begin() + i).first - a.begin();
        if (i == common)
            return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if ((x | y) >= 0x80)
            return compareFoldedByQt(a, b, i);
        if (foldAscii(x) != foldAscii(y))
            return foldAscii(x) < foldAscii(y) ? -1 : 1;
    }
}

// An object rather than a function, so that the sort and the merge take it in whole.
constexpr auto inListOrder = [](const QString& a, const QString& b) {
    const int folded = compareFolded(a, b);
    return folded != 0 ? folded < 0 : a < b;
};

// Below this many entries a part, a thread of its own costs more than it saves.
constexpr qsizetype kLeastEntriesPerPart = 16384;

int sortPartsFor(qsizetype count) {
    const qsizetype cores = std::max(1U, std::thread::hardware_concurrency());
    return int(std::clamp<qsizetype>(count / kLeastEntriesPerPart, 1, cores));
}

} // namespace

// A big list is cut into one part per core, the parts are sorted side by side and then
// merged: at 100,000 entries the sort was the longest step after the reads, on one core.
// Written out rather than std::sort(std::execution::par, ...): the standard library sorts in
// parallel only with Intel's TBB behind it, a library and a thread pool more to carry for
// this one sort, and without TBB it sorts on one core.
void sortGameEntries(QStringList& entries) {
    const int parts = sortPartsFor(entries.size());
    std::vector<QStringList::iterator> bounds;
    for (int part = 0; part <= parts; ++part)
        bounds.push_back(entries.begin() + entries.size() * part / parts);
    common::runSideBySide(
        parts, [&bounds](int part) { std::sort(bounds[part], bounds[part + 1], inListOrder); });
    for (int width = 1; width < parts; width *= 2) {
        for (int part = 0; part + width < parts; part += 2 * width)
            std::inplace_merge(bounds[part], bounds[part + width],
                               bounds[std::min(part + 2 * width, parts)], inListOrder);
    }
}

bool comesBeforeInList(const QString& a, const QString& b) {
    return inListOrder(a, b);
}

} // namespace catalogue
