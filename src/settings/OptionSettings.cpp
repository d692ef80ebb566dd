#include "settings/OptionSettings.h"

#include "common/Application.h"
#include "common/XdgFolder.h"

#include <QDir>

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

// Not Qt's GenericConfigLocation: Qt 6.4 takes a relative XDG_CONFIG_HOME as it is. Where
// HOME names no absolute folder either, the store goes under Qt's home folder (the root
// folder when HOME is unset).
QString configHome() {
    const QString configured = common::xdgFolder("XDG_CONFIG_HOME", QLatin1StringView(".config"));
    return configured.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : configured;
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
