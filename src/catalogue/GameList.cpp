#include "GameList.h"

#include "GameEntry.h"
#include "HeaderProbe.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringListModel>
#include <QVarLengthArray>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

bool EndsWithNoCase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size())
        return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
}

// The patterns' endings, ".gb" from "*.gb" and so on, in lower case.
const std::vector<std::string>& ImageSuffixes() {
    static const std::vector<std::string> suffixes = [] {
        std::vector<std::string> endings;
        for (const QString& pattern : kImagePatterns.split(QLatin1Char(';')))
            endings.push_back(pattern.sliced(1).toLower().toStdString());
        return endings;
    }();
    return suffixes;
}

// Hidden names are left out, as a file list box leaves out hidden files.
bool IsImageName(std::string_view name) {
    return name.front() != '.' &&
           std::any_of(ImageSuffixes().begin(), ImageSuffixes().end(),
                       [name](const std::string& suffix) { return EndsWithNoCase(name, suffix); });
}

// Types the listing already rules out without opening anything.
bool MayBeRegular(unsigned char type) {
    return type == DT_REG || type == DT_LNK || type == DT_UNKNOWN;
}

class FolderReader {
public:
    explicit FolderReader(const QString& folder)
        : fd_(open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // fdopendir takes the descriptor over; a second one stays ours for openat.
        if (fd_ >= 0)
            dir_ = fdopendir(dup(fd_));
    }
    ~FolderReader() {
        if (dir_)
            closedir(dir_);
        if (fd_ >= 0)
            close(fd_);
    }
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    int fd() const { return fd_; }
    dirent* next() { return dir_ ? readdir(dir_) : nullptr; }

private:
    int fd_;
    DIR* dir_ = nullptr;
};

// Decodes file names into one buffer used again for each: the name is only copied into its
// entry, so a listing of 100,000 images makes no string of its own per name.
class NameDecoder {
public:
    // The name, valid until the next call; nullopt for a name that is not valid UTF-8.
    std::optional<QString> decode(std::string_view name) {
        const QByteArrayView bytes(name.data(), name.size());
        buffer_.resize(utf8_.requiredSpace(bytes.size()));
        const QChar* end = utf8_.appendToBuffer(buffer_.data(), bytes);
        if (utf8_.hasError()) {
            utf8_.resetState();
            return std::nullopt;
        }
        return QString::fromRawData(buffer_.constData(), end - buffer_.constData());
    }

private:
    QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QVarLengthArray<QChar, 256> buffer_;
};

char16_t FoldAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

// Qt's comparison ignoring case from position i on, started at a whole character.
int CompareFoldedByQt(QStringView a, QStringView b, qsizetype i) {
    if (i > 0 && a[i - 1].isHighSurrogate())
        --i; // the texts differ in the second half of a character
    return a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive);
}

// Compares as the case-folded texts would compare, without making folded copies (at 100,000
// entries they took more time than the sort itself and as much memory as the list). Qt folds
// one character at a time and never changes a text's length, so equal stretches are skipped
// whole, ASCII letters are folded here, and any other difference is left to Qt's comparison
// ignoring case, which folds the same way.
int CompareFolded(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0;; ++i) {
        i = std::mismatch(a.begin() + i, a.begin() + common, b.begin() + i).first - a.begin();
        if (i == common)
            return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if ((x | y) >= 0x80)
            return CompareFoldedByQt(a, b, i);
        if (FoldAscii(x) != FoldAscii(y))
            return FoldAscii(x) < FoldAscii(y) ? -1 : 1;
    }
}

} // namespace

QStringList GameEntries(const QString& folder) {
    QStringList entries;
    FolderReader reader(folder);
    NameDecoder names;
    while (const dirent* item = reader.next()) {
        const std::string_view name(item->d_name);
        if (!IsImageName(name) || !MayBeRegular(item->d_type))
            continue;
        const std::optional<QString> fileName = names.decode(name);
        if (!fileName)
            continue;
        const auto title = ReadTitleAt(reader.fd(), item->d_name, item->d_type == DT_REG);
        if (title)
            entries.append(MakeGameEntry(*title, *fileName));
    }
    SortGameEntries(entries);
    return entries;
}

void SortGameEntries(QStringList& entries) {
    std::sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        const int folded = CompareFolded(a, b);
        return folded != 0 ? folded < 0 : a < b;
    });
}

void RefreshGameList(QStringListModel& list, const QString& folder) {
    // Cleared first, so the old entries are gone before the new ones are made: a rescan of a
    // big folder then never holds both.
    list.setStringList({});
    list.setStringList(GameEntries(folder));
}
