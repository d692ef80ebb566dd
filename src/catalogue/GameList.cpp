#include "catalogue/GameList.h"

#include "catalogue/ConcurrentWork.h"
#include "catalogue/GameEntry.h"
#include "catalogue/GameSort.h"
#include "catalogue/HeaderProbe.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringListModel>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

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

// The listing's image names, raw as the folder holds them, in one buffer: at 100,000 names a
// string each would cost more than the names themselves.
class ImageNames {
public:
    void add(const char* name, bool knownRegular) {
        starts_.push_back(bytes_.size());
        bytes_.insert(bytes_.end(), name, name + std::strlen(name) + 1);
        knownRegular_.push_back(knownRegular);
    }
    std::size_t size() const { return starts_.size(); }
    const char* name(std::size_t i) const { return bytes_.data() + starts_[i]; }
    bool knownRegular(std::size_t i) const { return knownRegular_[i]; }

private:
    std::vector<char> bytes_;
    std::vector<std::size_t> starts_;
    std::vector<bool> knownRegular_;
};

ImageNames listImageNames(FolderReader& reader) {
    ImageNames names;
    while (const dirent* item = reader.next()) {
        if (isImageName(item->d_name) && mayBeRegular(item->d_type))
            names.add(item->d_name, item->d_type == DT_REG);
    }
    return names;
}

// The first few images are read on the calling thread alone, timed: they tell how the
// storage answers before any thread is started.
constexpr std::size_t kSampledImages = 8;
// The entry of one listed name; a null string when it is no image after all or its name is
// not valid UTF-8.
QString entryOf(int folderFd, const ImageNames& names, std::size_t i, NameDecoder& decoder) {
    const std::optional<QString> fileName = decoder.decode(names.name(i));
    if (!fileName)
        return {};
    const auto title = readTitleAt(folderFd, names.name(i), names.knownRegular(i));
    return title ? makeGameEntry(*title, *fileName) : QString();
}

} // namespace

QStringList gameEntries(const QString& folder) {
    FolderReader reader(folder);
    const ImageNames names = listImageNames(reader);
    QStringList entries(qsizetype(names.size()));
    QString* cells = entries.data(); // taken before the threads: each writes only its own cells
    const auto readImages = [&](IndexRanges& ranges) {
        NameDecoder decoder;
        while (const auto range = ranges.take()) {
            for (std::size_t i = range->begin; i < range->end; ++i)
                cells[i] = entryOf(reader.fd(), names, i, decoder);
        }
    };
    const std::size_t sampled = std::min(names.size(), kSampledImages);
    IndexRanges sample(0, sampled, 1);
    const double waitingShare = waitingShareOf([&] { readImages(sample); });
    const int threads = readThreadsFor(names.size() - sampled, waitingShare);
    IndexRanges rest(sampled, names.size(), threads);
    runOnThreads(threads, [&] { readImages(rest); });
    entries.removeIf([](const QString& entry) { return entry.isNull(); });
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
