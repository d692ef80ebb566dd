#include "common/FileReplace.h"

#include <QSaveFile>

#include <unistd.h>

namespace common {

QString replaceFile(const QString& path, const QByteArray& content) {
    // Unbuffered, so that a write the disk has no room for fails here: QSaveFile does not
    // check the flush its commit() makes, and would put an empty file in the old one's place.
    // Synced before the rename, so the new file is whole on disk before it replaces the old.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(content) == content.size() && fsync(file.handle()) == 0 && file.commit())
        return {};
    return file.errorString();
}

} // namespace common
