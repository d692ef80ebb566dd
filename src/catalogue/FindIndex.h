#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace catalogue {

// Text to look for among the game entries, folded as the list's sort folds letter case: one
// character at a time, as QChar::toCaseFolded does (the titles' letters came from
// Windows-1252 bytes, so its pairs fold alike: Š and š, Œ and œ, Ÿ and ÿ).
QByteArray foldedForFind(QStringView text);

// The titles and file names of a list's entries, folded, one after another in one block of
// memory. A search reads it in a row, at the speed of memory: a search of the entries
// themselves, 100,000 strings spread over the heap, took 40 ms, most of it waiting for memory.
// An entry holds a text when its title (the title column without the spaces that pad it) or
// its file name does; an entry without a file name (the "No GB roms :)" line) holds none.
class FindIndex {
public:
    explicit FindIndex(const QStringList& entries);

    int rowCount() const { return int(starts_.size()) - 1; }

    // The first row from `from` on, going round to the first row after the last, that holds
    // `folded` (see foldedForFind); -1 when none does.
    int next(const QByteArray& folded, int from) const;
    // The first row from `from` back, going round to the last row before the first.
    int previous(const QByteArray& folded, int from) const;

private:
    int firstIn(const QByteArray& folded, int begin, int end) const;
    int lastIn(const QByteArray& folded, int begin, int end) const;
    int rowAt(std::size_t offset) const;

    std::string text_;                  // per row: title, NUL, file name, NUL
    std::vector<std::uint32_t> starts_; // where each row starts, and the end
};

} // namespace catalogue
