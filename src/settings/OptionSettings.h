#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace settings {

inline const QString kDefaultAltCmdText = QStringLiteral("SNESKey ZAMP /a");

// A check box's value as the store keeps it: 0 clear, 1 checked, 2 greyed.
enum CheckValue : int { kClear = 0, kChecked = 1, kGreyed = 2 };

// The five remembered options, named after the controls that hold them.
struct OptionValues {
    int AutoCGBCheck = kClear;
    int EnableCGBCheck = kClear;
    int NoCRCCheck = kClear;
    int AltCmdCheck = kClear;
    QString AltCmdText = kDefaultAltCmdText;

    bool operator==(const OptionValues&) const = default;
};

// The user's store: application Tebrix, section "Options". On Linux the file is
// $XDG_CONFIG_HOME/Tebrix/Tebrix.conf (~/.config/Tebrix/Tebrix.conf by default).
std::unique_ptr<QSettings> openOptionStore();

// A missing key gives its default; a key that holds an empty text stays empty. A check-box
// text that is not an integer from 0 to 2 gives a clear box.
OptionValues LoadOptions(QSettings& store);

// Writes all five values, check boxes as "0", "1" or "2", the text unchanged. Failures to
// write are not reported.
void SaveOptions(QSettings& store, const OptionValues& values);

} // namespace settings
