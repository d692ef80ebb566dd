/*
 * Gives the application's names, version and addresses as the build set them, and names a folder's
 * desktop entry by its path's hash.
 */
#include "common/Application.h"

#include "Version.h"

#include <QCryptographicHash>

namespace common {

QString ApplicationTitle() {
    return QStringLiteral(TEBRIX_TITLE);
}

QString applicationVersion() {
    return QStringLiteral("%1.%2.%3")
        .arg(TEBRIX_VERSION_MAJOR)
        .arg(TEBRIX_VERSION_MINOR)
        .arg(TEBRIX_VERSION_PATCH);
}

QString makerHomePage() {
    return QStringLiteral(TEBRIX_HOMEPAGE);
}

QString makerEmail() {
    return QStringLiteral(TEBRIX_EMAIL);
}

QString applicationId() {
    return QStringLiteral(TEBRIX_APP_ID);
}

// Only the hash's first 16 hex digits follow ".folder_", so every folder's name has the same
// length whatever its path.
QString desktopEntryName(const QByteArray& absoluteFolder) {
    const QByteArray hash = QCryptographicHash::hash(absoluteFolder, QCryptographicHash::Sha256);
    return applicationId() + QStringLiteral(".folder_") +
           QString::fromLatin1(hash.toHex().left(16));
}

} // namespace common
