#include "settings/StoreFile.h"

#include "common/FileReplace.h"
#include "common/RegularFile.h"

#include <QFile>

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
    return common::replaceFile(path, text).isEmpty();
}

} // namespace settings
