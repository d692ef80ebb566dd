#pragma once

#include <QByteArray>
#include <QMap>
#include <QSettings>

namespace settings {

// QSettings' INI format. Files are read by QSettings itself, so that files it wrote keep
// loading exactly (sections, quotes, escapes, lists, texts that start with @). A save changes
// the text in memory instead: QSettings only writes through files of its own, which beside
// the store cost some forty requests of the store's file system, many seconds on slow
// storage. The change is made as QSettings reads and writes, and kept to the lines it
// concerns, so the file reads the same in QSettings, and every other line stays as it was.

// Every key of the INI file at path ("Options/NoCRCCheck") with its value.
QSettings::SettingsMap readIniFile(const QString& path);

// Texts to set under keys of one section.
struct IniSection {
    QString name;                  // "Options"
    QMap<QString, QString> values; // "NoCRCCheck" -> "1"
};

// The INI text with the section's values set: each line that sets one of its keys, however
// QSettings would spell it, goes; the values follow the section's first heading, as QSettings
// writes them, or come last under a heading of their own.
QByteArray iniTextWith(const QByteArray& text, const IniSection& section);

// A text as QSettings writes it as a value.
QByteArray iniValueText(const QString& value);

} // namespace settings
