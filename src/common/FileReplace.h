#pragma once

#include <QByteArray>
#include <QString>

namespace common {

// Puts content in place of the file at path in one step: written in full to a new file in the
// same folder and synced, then renamed over the old one (QSaveFile, which also keeps the old
// file's permissions and follows a link to its target). A reader sees the old file or the new
// one, never a part, and a failure, a full disk among them, leaves the old file as it was.
// Gives why it failed, or an empty string.
QString replaceFile(const QString& path, const QByteArray& content);

} // namespace common
