#include "catalogue/GameSort.h"

#include "catalogue/GameEntry.h"
#include "common/BackgroundThreads.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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

// What most comparisons of a sort need to know of an entry, one byte a character in words
// that compare as the texts do, so that they read neither entry: an ASCII character is its
// folded code plus one, the text's end 0, and a character beyond ASCII (which may fold into
// ASCII) kUnknown, as is everything after it. The key holds the first kPieceLength characters
// and, where the title column is blank beyond them (a title from the header is never
// longer), the file name's first kPieceLength: entries of the same short title part there.
constexpr qsizetype kPieceLength = 16;
constexpr unsigned kUnknown = 0xFF;

struct SortKey {
    std::uint64_t words[4];
    qsizetype entry;
};

// False where a character beyond ASCII left the rest unknown.
bool putKeyPiece(QStringView text, unsigned char* piece) {
    for (qsizetype i = 0; i < std::min(text.size(), kPieceLength); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) {
            std::fill(piece + i, piece + kPieceLength, kUnknown);
            return false;
        }
        piece[i] = (unsigned char)(foldAscii(c) + 1);
    }
    return true;
}

SortKey sortKeyOf(QStringView entry, qsizetype index) {
    unsigned char bytes[2 * kPieceLength] = {};
    const bool known = putKeyPiece(entry, bytes);
    const bool blankColumn = entry.size() >= TitleColumnWidth &&
                             entry.first(TitleColumnWidth).sliced(kPieceLength).count(u' ') ==
                                 TitleColumnWidth - kPieceLength;
    if (known && blankColumn)
        putKeyPiece(entry.sliced(TitleColumnWidth), bytes + kPieceLength);
    else
        std::fill(bytes + kPieceLength, std::end(bytes), kUnknown);
    SortKey key{{}, index};
    for (std::size_t i = 0; i < std::size(bytes); ++i)
        key.words[i / 8] = key.words[i / 8] << 8 | bytes[i];
    return key;
}

// -1 or 1 where the keys tell the order, 0 where only the entries can: they are alike, or
// they part where one of them holds a character beyond ASCII.
int compareKeys(const SortKey& a, const SortKey& b) {
    for (std::size_t w = 0; w < std::size(a.words); ++w) {
        if (a.words[w] == b.words[w])
            continue;
        const int shift = 56 - (std::countl_zero(a.words[w] ^ b.words[w]) & ~7);
        const unsigned x = (a.words[w] >> shift) & 0xFF;
        const unsigned y = (b.words[w] >> shift) & 0xFF;
        if (x == kUnknown || y == kUnknown)
            return 0;
        return x < y ? -1 : 1;
    }
    return 0;
}

// Below this many entries a part, a thread of its own costs more than it saves.
constexpr qsizetype kLeastEntriesPerPart = 16384;

int sortPartsFor(qsizetype count) {
    const qsizetype cores = std::max(1U, std::thread::hardware_concurrency());
    return int(std::clamp<qsizetype>(count / kLeastEntriesPerPart, 1, cores));
}

} // namespace

// The keys are sorted rather than the entries, which lie all over the heap. A big list is
// cut into one part per core, the parts are sorted side by side and then merged: at 100,000
// entries the sort was the longest step after the reads, on one core. Written out rather
// than std::sort(std::execution::par, ...): the standard library sorts in parallel only with
// Intel's TBB behind it, a library and a thread pool more to carry for this one sort, and
// without TBB it sorts on one core.
void sortGameEntries(QStringList& entries) {
    QString* const texts = entries.data(); // a shared list is copied here, before any thread
    const auto before = [texts](const SortKey& a, const SortKey& b) {
        const int byKeys = compareKeys(a, b);
        return byKeys != 0 ? byKeys < 0 : inListOrder(texts[a.entry], texts[b.entry]);
    };
    std::vector<SortKey> keys(std::size_t(entries.size()));
    const int parts = sortPartsFor(entries.size());
    std::vector<qsizetype> bounds;
    for (int part = 0; part <= parts; ++part)
        bounds.push_back(entries.size() * part / parts);
    common::runSideBySide(parts, [&](int part) {
        for (qsizetype i = bounds[part]; i < bounds[part + 1]; ++i)
            keys[std::size_t(i)] = sortKeyOf(texts[i], i);
        std::sort(keys.begin() + bounds[part], keys.begin() + bounds[part + 1], before);
    });
    // The parts are merged as the entries are taken out in order, the least of the parts'
    // first keys each time: no merged copy of the keys is made.
    std::vector<qsizetype> firsts(bounds.begin(), bounds.end() - 1);
    QStringList sorted;
    sorted.reserve(entries.size());
    for (qsizetype taken = 0; taken < entries.size(); ++taken) {
        int least = -1;
        for (int part = 0; part < parts; ++part) {
            if (firsts[part] < bounds[part + 1] &&
                (least < 0 || before(keys[firsts[part]], keys[firsts[least]])))
                least = part;
        }
        sorted.append(std::move(texts[keys[firsts[least]++].entry]));
    }
    entries = std::move(sorted);
}

bool comesBeforeInList(const QString& a, const QString& b) {
    return inListOrder(a, b);
}

} // namespace catalogue
