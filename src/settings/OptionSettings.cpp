#include "settings/OptionSettings.h"

#include "common/Application.h"

namespace settings {

namespace {

const QString kSection = QStringLiteral("Options/");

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
const QString kAltCmdTextKey = QStringLiteral("AltCmdText");

QString keyOf(const QString& name) {
    return kSection + name;
}

int checkValueFromText(const QString& text) {
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    return isNumber && value >= kClear && value <= kGreyed ? value : kClear;
}

} // namespace

std::unique_ptr<QSettings> openOptionStore() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       common::ApplicationTitle(), common::ApplicationTitle());
}

OptionValues LoadOptions(QSettings& store) {
    OptionValues values;
    for (const CheckKey& key : kCheckKeys)
        values.*key.value =
            checkValueFromText(store.value(keyOf(QLatin1String(key.name)), "0").toString());
    values.AltCmdText = store.value(keyOf(kAltCmdTextKey), kDefaultAltCmdText).toString();
    return values;
}

void SaveOptions(QSettings& store, const OptionValues& values) {
    for (const CheckKey& key : kCheckKeys)
        store.setValue(keyOf(QLatin1String(key.name)), QString::number(values.*key.value));
    store.setValue(keyOf(kAltCmdTextKey), values.AltCmdText);
    store.sync();
}

} // namespace settings
