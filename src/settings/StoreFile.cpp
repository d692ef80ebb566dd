#include "settings/StoreFile.h"

#include "common/RegularFile.h"

#include <QFile>
#include <QSaveFile>

#include <unistd.h>

namespace settings {

StoreContent readStoreFile(const QString& path) {
    const common::RegularFile file(QFile::encodeName(path));
    if (file.status() == common::RegularFile::Status::Absent)
        return {StoreContent::State::Missing, {}};
    const std::optional<QByteArray> text = file.readAll(kStoreSizeLimit);
    if (!text)
        return {StoreContent::State::Unusable, {}};
    return {StoreContent::State::Read, *text};
}

bool replaceStoreFile(const QString& path, const QByteArray& text) {
    if (text.size() > kStoreSizeLimit)
        return false;
    // Unbuffered, so that a write the disk has no room for fails here: QSaveFile does not
    // check the flush its commit() makes, and would put an empty file in the old one's place.
    // Synced before the rename, so the new file is whole on disk before it replaces the old.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.write(text) == text.size() && fsync(file.handle()) == 0 && file.commit();
}

} // namespace settings
