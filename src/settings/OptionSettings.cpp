#include "settings/OptionSettings.h"

#include "common/Application.h"

#include <QDir>
#include <QStandardPaths>

namespace settings {

namespace {

constexpr QLatin1StringView kSectionName("Options");

struct CheckKey {
    const char* name;
    int OptionValues::*value;
};

// In the order they are read and written.
constexpr CheckKey kCheckKeys[] = {
    {"AutoCGBCheck", &OptionValues::AutoCGBCheck},
    {"EnableCGBCheck", &OptionValues::EnableCGBCheck},
    {"NoCRCCheck", &OptionValues::NoCRCCheck},
    {"AltCmdCheck", &OptionValues::AltCmdCheck},
};
constexpr QLatin1StringView kAltCmdTextKey("AltCmdText");

QString keyOf(QLatin1StringView name) {
    return kSectionName + QLatin1Char('/') + name;
}

int checkValueFromText(const QString& text) {
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    return isNumber && value >= kClear && value <= kGreyed ? value : kClear;
}

// The XDG base directory rules ignore a relative XDG_CONFIG_HOME; Qt 6.4 takes it as it is,
// which would put the store in whatever the working folder is, such as a folder of images.
QString configHome() {
    const QString configured =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir::isAbsolutePath(configured) ? configured
                                            : QDir::homePath() + QStringLiteral("/.config");
}

} // namespace

std::unique_ptr<OptionStore> openOptionStore() {
    // QSettings' own place for a user's settings of an application on Linux.
    const QString title = common::ApplicationTitle();
    return std::make_unique<OptionStore>(configHome() + QLatin1Char('/') + title +
                                         QLatin1Char('/') + title + QStringLiteral(".conf"));
}

OptionValues LoadOptions(const OptionStore& store) {
    const QSettings::SettingsMap stored = store.read();
    OptionValues values;
    for (const CheckKey& key : kCheckKeys)
        values.*key.value =
            checkValueFromText(stored.value(keyOf(QLatin1String(key.name)), "0").toString());
    values.AltCmdText = stored.value(keyOf(kAltCmdTextKey), QString(kDefaultAltCmdText)).toString();
    return values;
}

bool SaveOptions(OptionStore& store, const OptionValues& values) {
    IniSection stored{kSectionName, {}};
    for (const CheckKey& key : kCheckKeys)
        stored.values.insert(QLatin1String(key.name), QString::number(values.*key.value));
    stored.values.insert(kAltCmdTextKey, values.AltCmdText);
    return store.write(stored);
}

} // namespace settings
