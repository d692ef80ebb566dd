#pragma once

#include <QByteArray>
#include <QSettings>

#include <functional>
#include <optional>

namespace settings {

// QSettings' INI format on a text in memory instead of on the user's file. QSettings keeps
// the format exact (sections, quotes, escapes, lists, texts that start with @) and is well
// kept, so files it wrote keep loading as they did; but it opens its file itself, blocking,
// and locks it with QLockFile, which can wait for ever. So the text goes through a file of
// our own in a fresh private temporary folder, where nothing else stands, and only the store
// touches the user's file.

// Every key of the text ("Options/NoCRCCheck") with its value. Empty for a text without keys,
// and when no private file can be made.
QSettings::SettingsMap readIniText(const QByteArray& text);

// The text after a change made through QSettings, which keeps every key of the old text but
// those the change sets or removes. nullopt when no private file can be made or written.
std::optional<QByteArray> changeIniText(const QByteArray& text,
                                        const std::function<void(QSettings&)>& change);

} // namespace settings
