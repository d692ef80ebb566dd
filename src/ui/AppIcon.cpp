#include "AppIcon.h"

namespace {

QIcon PictureIcon(const QString& resource) {
    QIcon icon(resource);
    // SVG drawing comes from a plugin. An icon that cannot draw would still make buttons
    // keep room for a blank picture, so it is dropped instead.
    return icon.pixmap(QSize(16, 16)).isNull() ? QIcon() : icon;
}

} // namespace

QIcon ApplicationIcon() {
    return PictureIcon(QStringLiteral(":/tebrix.svg"));
}

QIcon BrowserIcon() {
    return PictureIcon(QStringLiteral(":/browser.svg"));
}
