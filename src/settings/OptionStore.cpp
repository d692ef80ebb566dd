#include "settings/OptionStore.h"

#include "common/RegularFile.h"
#include "settings/IniText.h"
#include "settings/StoreFile.h"
#include "settings/StoreLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

bool OptionStore::write(const QSettings::SettingsMap& values) {
    if (!QDir().mkpath(QFileInfo(fileName_).path()))
        return false;
    const StoreLock lock(fileName_ + QStringLiteral(".lock"));
    const StoreContent content = readStoreFile(fileName_);
    if (content.state == StoreContent::State::Unusable)
        return false;
    const std::optional<QByteArray> text = changedIniText(fileName_, content.text, values);
    return text && replaceStoreFile(fileName_, *text);
}

} // namespace settings
