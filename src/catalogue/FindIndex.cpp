#include "catalogue/FindIndex.h"

#include "catalogue/GameEntry.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace catalogue {

namespace {

// A backward search looks at this many rows at a time, from the last on: one call of memmem
// over them tells whether any holds the text, and only then are they looked at one by one.
constexpr int kRowsPerBackwardStep = 256;

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

// UTF-8 of the folded text: a byte string search in it then finds exactly the texts whose
// folded characters are equal, since UTF-8 never matches within a character.
void appendFolded(std::string& out, QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        appendUtf8(out, QChar::toCaseFolded(c));
    }
}

// Where `needle` first stands in [from, to); null where it does not. SSE2 looks at sixteen
// places at once for the needle's first and last byte, and compares the rest only where both
// are in place. glibc's memmem, which looks for the first byte alone, took up to 2 ms to
// find nothing in the index of 100,000 games; this takes a quarter of that.
const char* findBytes(const char* from, const char* to, std::string_view needle) {
    const std::size_t length = needle.size();
    if (std::size_t(to - from) < length)
        return nullptr;
    if (length == 1)
        return static_cast<const char*>(std::memchr(from, needle.front(), std::size_t(to - from)));
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(needle.front());
    const __m128i last = _mm_set1_epi8(needle.back());
    const char* const starts = to - length + 1; // a match starts before this
    for (; from + 16 <= starts; from += 16) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + length - 1));
        auto places = unsigned(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(heads, first), _mm_cmpeq_epi8(tails, last))));
        for (; places != 0; places &= places - 1) {
            const char* place = from + __builtin_ctz(places);
            if (std::memcmp(place + 1, needle.data() + 1, length - 2) == 0)
                return place;
        }
    }
#endif
    return static_cast<const char*>(memmem(from, std::size_t(to - from), needle.data(), length));
}

QStringView titleColumn(const QString& entry) {
    QStringView column = QStringView(entry).left(TitleColumnWidth);
    while (column.endsWith(u' '))
        column.chop(1);
    return column;
}

} // namespace

QByteArray foldedForFind(QStringView text) {
    std::string folded;
    appendFolded(folded, text);
    return QByteArray(folded.data(), qsizetype(folded.size()));
}

FindIndex::FindIndex(const QStringList& entries) {
    starts_.reserve(std::size_t(entries.size()) + 1);
    for (const QString& entry : entries) {
        starts_.push_back(std::uint32_t(text_.size()));
        if (entry.size() > TitleColumnWidth) {
            appendFolded(text_, titleColumn(entry));
            text_.push_back('\0');
            appendFolded(text_, QStringView(entry).sliced(TitleColumnWidth));
        }
        text_.push_back('\0');
    }
    starts_.push_back(std::uint32_t(text_.size()));
}

int FindIndex::next(const QByteArray& folded, int from) const {
    const int rows = rowCount();
    if (rows == 0)
        return -1;
    from = std::clamp(from, 0, rows - 1);
    const int row = firstIn(folded, from, rows);
    return row >= 0 ? row : firstIn(folded, 0, from);
}

int FindIndex::previous(const QByteArray& folded, int from) const {
    const int rows = rowCount();
    if (rows == 0)
        return -1;
    from = from < 0 || from >= rows ? rows - 1 : from;
    const int row = lastIn(folded, 0, from + 1);
    return row >= 0 ? row : lastIn(folded, from + 1, rows);
}

// Rows are kept apart by NUL bytes, which no text typed holds, so a match never runs from
// one into the next.
int FindIndex::firstIn(const QByteArray& folded, int begin, int end) const {
    if (folded.isEmpty() || folded.contains('\0') || begin >= end)
        return -1;
    const char* found = findBytes(text_.data() + starts_[std::size_t(begin)],
                                  text_.data() + starts_[std::size_t(end)],
                                  std::string_view(folded.constData(), std::size_t(folded.size())));
    return found ? rowAt(std::size_t(found - text_.data())) : -1;
}

int FindIndex::lastIn(const QByteArray& folded, int begin, int end) const {
    while (end > begin) {
        const int stepBegin = std::max(begin, end - kRowsPerBackwardStep);
        int last = -1;
        for (int row = firstIn(folded, stepBegin, end); row >= 0;
             row = firstIn(folded, row + 1, end))
            last = row;
        if (last >= 0)
            return last;
        end = stepBegin;
    }
    return -1;
}

int FindIndex::rowAt(std::size_t offset) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return int(after - starts_.begin()) - 1;
}

} // namespace catalogue
