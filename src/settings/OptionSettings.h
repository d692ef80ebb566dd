#pragma once

#include "settings/OptionStore.h"

#include <QString>

#include <memory>

namespace settings {

inline constexpr QLatin1StringView kDefaultAltCmdText("SNESKey ZAMP /a");

// A check box's value as the store keeps it: 0 clear, 1 checked, 2 greyed.
enum CheckValue : int { kClear = 0, kChecked = 1, kGreyed = 2 };

// The five remembered options, named after the controls that hold them.
struct OptionValues {
    int AutoCGBCheck = kClear;
    int EnableCGBCheck = kClear;
    int NoCRCCheck = kClear;
    int AltCmdCheck = kClear;
    QString AltCmdText{kDefaultAltCmdText};

    bool operator==(const OptionValues&) const = default;
};

// The user's store: application Tebrix, section "Options", in the file where QSettings keeps
// it: $XDG_CONFIG_HOME/Tebrix/Tebrix.conf (~/.config/Tebrix/Tebrix.conf by default).
std::unique_ptr<OptionStore> openOptionStore();

// A missing key gives its default; a key that holds an empty text stays empty. A check-box
// text that is not an integer from 0 to 2 gives a clear box. A store that cannot be read
// gives the defaults, at once.
OptionValues LoadOptions(const OptionStore& store);

// Writes all five values, check boxes as "0", "1" or "2", the text unchanged, and keeps every
// other key of the store. Returns whether they were written; the launcher does not report a
// failure (see OptionStore::write for when one happens).
bool SaveOptions(OptionStore& store, const OptionValues& values);

} // namespace settings
