#include "common/Application.h"

#include "Version.h"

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

} // namespace common
