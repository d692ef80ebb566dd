#pragma once

#include <QByteArray>
#include <QSettings>

#include <optional>

namespace settings {

// QSettings' INI format, read and written by QSettings itself, so that files it wrote keep
// loading exactly (sections, quotes, escapes, lists, texts that start with @) and files
// written here read the same in QSettings. It is kept away from the user's file, which it
// would open blocking and replace without noticing a failed write: it reads only a file the
// store has already judged to be one, and writes only files of the store's own.

// Every key of the INI file at path ("Options/NoCRCCheck") with its value.
QSettings::SettingsMap readIniFile(const QString& path);

// The text after the values are set, every other key of the old text kept. The change is made
// by QSettings in scratch files beside the store (storePath, ".", six random characters),
// whatever the temporary folder, and removed again. nullopt when they cannot be written, and
// when the text does not read back with every value set.
std::optional<QByteArray> changedIniText(const QString& storePath, const QByteArray& text,
                                         const QSettings::SettingsMap& values);

} // namespace settings
