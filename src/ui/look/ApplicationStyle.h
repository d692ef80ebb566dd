#pragma once

#include <QApplication>
#include <QPointer>
#include <QStyle>

namespace ui {

// The one style of a kind for the application, made when first asked for. Owned by the
// application, so it goes with it; made anew for a later one.
template <typename Style> QStyle* applicationStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new Style;
        style->setParent(qApp);
    }
    return style;
}

} // namespace ui
