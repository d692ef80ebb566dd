#include "OptionSettings.h"

#include "Application.h"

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

QString KeyOf(const QString& name) {
    return kSection + name;
}

} // namespace

std::unique_ptr<QSettings> OpenOptionStore() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       ApplicationTitle(), ApplicationTitle());
}

OptionValues LoadOptions(QSettings& store) {
    OptionValues values;
    for (const CheckKey& key : kCheckKeys)
        values.*key.value =
            CheckValueFromText(store.value(KeyOf(QLatin1String(key.name)), "0").toString());
    values.AltCmdText = store.value(KeyOf(kAltCmdTextKey), kDefaultAltCmdText).toString();
    return values;
}

void SaveOptions(QSettings& store, const OptionValues& values) {
    for (const CheckKey& key : kCheckKeys)
        store.setValue(KeyOf(QLatin1String(key.name)), QString::number(values.*key.value));
    store.setValue(KeyOf(kAltCmdTextKey), values.AltCmdText);
    store.sync();
}

int CheckValueFromText(const QString& text) {
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    return isNumber && value >= kClear && value <= kGreyed ? value : kClear;
}

Qt::CheckState CheckStateFromValue(int value) {
    switch (value) {
    case kChecked:
        return Qt::Checked;
    case kGreyed:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

int CheckValueFromState(Qt::CheckState state) {
    switch (state) {
    case Qt::Checked:
        return kChecked;
    case Qt::PartiallyChecked:
        return kGreyed;
    case Qt::Unchecked:
        break;
    }
    return kClear;
}
