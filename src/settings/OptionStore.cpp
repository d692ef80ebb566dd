#include "settings/OptionStore.h"

#include "settings/IniText.h"
#include "settings/StoreFile.h"
#include "settings/StoreLock.h"

#include <QDir>
#include <QFileInfo>

namespace settings {

OptionStore::OptionStore(QString fileName) : fileName_(std::move(fileName)) {}

QSettings::SettingsMap OptionStore::read() const {
    const StoreContent content = readStoreFile(fileName_);
    if (content.state != StoreContent::State::Read)
        return {};
    return readIniText(content.text);
}

bool OptionStore::write(const QSettings::SettingsMap& values) {
    return change([&values](QSettings& ini) {
        for (auto value = values.begin(); value != values.end(); ++value)
            ini.setValue(value.key(), value.value());
    });
}

bool OptionStore::clear() {
    return change([](QSettings& ini) { ini.clear(); });
}

bool OptionStore::change(const std::function<void(QSettings&)>& edit) {
    if (!QDir().mkpath(QFileInfo(fileName_).path()))
        return false;
    const StoreLock lock(fileName_ + QStringLiteral(".lock"));
    const StoreContent content = readStoreFile(fileName_);
    if (content.state == StoreContent::State::Unusable)
        return false;
    const std::optional<QByteArray> text = changeIniText(content.text, edit);
    return text && replaceStoreFile(fileName_, *text);
}

} // namespace settings
