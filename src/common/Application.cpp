#include "Application.h"

#include "Version.h"

QString ApplicationTitle() {
    return QStringLiteral(TEBRIX_TITLE);
}

QString ApplicationVersion() {
    return QStringLiteral("%1.%2.%3")
        .arg(TEBRIX_VERSION_MAJOR)
        .arg(TEBRIX_VERSION_MINOR)
        .arg(TEBRIX_VERSION_PATCH);
}

QString MakerHomePage() {
    return QStringLiteral(TEBRIX_HOMEPAGE);
}

QString MakerEmail() {
    return QStringLiteral(TEBRIX_EMAIL);
}

QString PathInFolder(const QString& folder, const QString& fileName) {
    return folder + QLatin1Char('/') + fileName;
}
