#include "GameList.h"

#include "GameEntry.h"
#include "HeaderProbe.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringListModel>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <numeric>
#include <string_view>
#include <unistd.h>

namespace {

bool EndsWithNoCase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size())
        return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
}

bool IsImageName(std::string_view name) {
    return name.front() != '.' && (EndsWithNoCase(name, ".gb") || EndsWithNoCase(name, ".cgb") ||
                                   EndsWithNoCase(name, ".gbc"));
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

} // namespace

QStringList GameEntries(const QString& folder) {
    QStringList entries;
    FolderReader reader(folder);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    while (const dirent* item = reader.next()) {
        const std::string_view name(item->d_name);
        if (!IsImageName(name) || !MayBeRegular(item->d_type))
            continue;
        const QString fileName = utf8(QByteArrayView(name.data(), name.size()));
        if (utf8.hasError()) {
            utf8.resetState();
            continue;
        }
        const auto title = ReadTitleAt(reader.fd(), item->d_name, item->d_type == DT_REG);
        if (title)
            entries.append(MakeGameEntry(*title, fileName));
    }
    SortGameEntries(entries);
    return entries;
}

void SortGameEntries(QStringList& entries) {
    // Fold each entry once, then sort positions by the folded keys.
    std::vector<QString> keys;
    keys.reserve(entries.size());
    for (const QString& entry : entries)
        keys.push_back(entry.toCaseFolded());
    std::vector<qsizetype> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int byKey = QString::compare(keys[a], keys[b], Qt::CaseSensitive);
        return byKey != 0 ? byKey < 0 : entries[a] < entries[b];
    });
    QStringList sorted;
    sorted.reserve(entries.size());
    for (qsizetype index : order)
        sorted.append(std::move(entries[index]));
    entries = std::move(sorted);
}

void RefreshGameList(QStringListModel& list, const QString& folder) {
    list.setStringList(GameEntries(folder));
}
