#pragma once

#include "settings/IniText.h"

#include <QSettings>
#include <QString>

namespace settings {

// The user's option file, in QSettings' INI format (see IniText), so files that QSettings
// wrote keep loading exactly. It is judged, read and replaced here rather than by QSettings,
// so that nothing standing at its path or at its lock's can block the launcher, and no
// failure, a full disk or an unusable temporary folder among them, can tear or empty it.
class OptionStore {
public:
    explicit OptionStore(QString fileName);

    const QString& fileName() const { return fileName_; }

    // Every key of the file ("Options/NoCRCCheck") with its value. Empty when there is no file
    // and when what stands at the path cannot be read whole as one (see readStoreFile).
    QSettings::SettingsMap read() const;

    // Sets the given keys and keeps every other line of the file. Under the store's lock (see
    // StoreLock) the file is read again, changed and replaced in one step (see
    // replaceStoreFile); what launchers killed mid-save left is removed (see
    // removeLeftovers). False, with the file left as it was, when the folder or the new file
    // cannot be written in full, and when something stands at the path that cannot be read
    // whole: not knowing what it holds, the store does not replace it.
    bool write(const IniSection& values);

private:
    QString fileName_;
};

} // namespace settings
