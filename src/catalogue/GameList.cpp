#include "catalogue/GameList.h"

#include "catalogue/GameEntry.h"
#include "catalogue/GameSort.h"
#include "catalogue/HeaderProbe.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringListModel>
#include <QVarLengthArray>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace catalogue {

namespace {

bool endsWithNoCase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size())
        return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
}

// Hidden names are left out, as a file list box leaves out hidden files.
bool isImageName(std::string_view name) {
    return name.front() != '.' &&
           std::any_of(std::begin(kImageSuffixes), std::end(kImageSuffixes),
                       [name](std::string_view suffix) { return endsWithNoCase(name, suffix); });
}

// Types the listing already rules out without opening anything.
bool mayBeRegular(unsigned char type) {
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

} // namespace

QStringList gameEntries(const QString& folder) {
    QStringList entries;
    FolderReader reader(folder);
    NameDecoder names;
    while (const dirent* item = reader.next()) {
        const std::string_view name(item->d_name);
        if (!isImageName(name) || !mayBeRegular(item->d_type))
            continue;
        const std::optional<QString> fileName = names.decode(name);
        if (!fileName)
            continue;
        const auto title = readTitleAt(reader.fd(), item->d_name, item->d_type == DT_REG);
        if (title)
            entries.append(makeGameEntry(*title, *fileName));
    }
    sortGameEntries(entries);
    return entries;
}

void RefreshGameList(QStringListModel& list, const QString& folder) {
    // Cleared first, so the old entries are gone before the new ones are made: a rescan of a
    // big folder then never holds both.
    list.setStringList({});
    list.setStringList(gameEntries(folder));
}

} // namespace catalogue
