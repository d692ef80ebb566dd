#include "settings/OptionStore.h"

#include "common/RegularFile.h"
#include "settings/IniText.h"
#include "settings/StoreFile.h"
#include "settings/StoreLeftovers.h"
#include "settings/StoreLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace settings {

OptionStore::OptionStore(QString fileName) : fileName_(std::move(fileName)) {}

QSettings::SettingsMap OptionStore::read() const {
    // Judged from what was opened, then read by QSettings from the same name: a FIFO, a
    // device or a huge file never reaches it. (QSettings keeps what it read of a file while its
    // size and time stay the same, so it is given the file's own name, not a /proc/self/fd
    // name that stands for a different file each time.)
    const common::RegularFile file(QFile::encodeName(fileName_));
    if (!file.isRegular() || file.size() > kStoreSizeLimit)
        return {};
    return readIniFile(fileName_);
}

namespace {

// One request where the folder is there, as it is on every save but the first.
bool makeFolder(const QString& folder) {
    if (mkdir(QFile::encodeName(folder).constData(), 0777) == 0 || errno == EEXIST)
        return true;
    return errno == ENOENT && QDir().mkpath(folder);
}

} // namespace

// The requests of a save are kept to what the write rule needs, since on slow storage each
// one waits: the lock, one read, the new file written beside and synced, the rename. Only
// when another lock stood there may a launcher have been killed mid-save, and its leftovers
// are looked for.
bool OptionStore::write(const IniSection& values) {
    if (!makeFolder(QFileInfo(fileName_).path()))
        return false;
    const StoreLock lock(fileName_ + QStringLiteral(".lock"));
    if (lock.foundAnother())
        removeLeftovers(fileName_);
    const StoreContent content = readStoreFile(fileName_);
    if (content.state == StoreContent::State::Unusable)
        return false;
    return replaceStoreFile(fileName_, iniTextWith(content.text, values),
                            content.state == StoreContent::State::Read
                                ? std::optional(content.permissions)
                                : std::nullopt);
}

} // namespace settings
