#include "ui/window/AppIcon.h"

namespace ui {

namespace {

QIcon pictureIcon(const QString& resource) {
    QIcon icon(resource);
    // SVG drawing comes from a plugin. An icon that cannot draw would still make buttons
    // keep room for a blank picture, so it is dropped instead.
    return icon.pixmap(QSize(16, 16)).isNull() ? QIcon() : icon;
}

} // namespace

QIcon applicationIcon() {
    return pictureIcon(QStringLiteral(":/tebrix.svg"));
}

QIcon browserIcon() {
    return pictureIcon(QStringLiteral(":/browser.svg"));
}

} // namespace ui
