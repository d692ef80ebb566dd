#pragma once

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QWidget>

#include <cmath>

namespace ui {

// A length the original platform draws in pixels at 96 DPI, at a widget's logical DPI.
inline int designPixels(int pixels, const QWidget* widget) {
    constexpr qreal kDesignDpi = 96.0;
    const qreal dpi = widget ? widget->logicalDpiX() : kDesignDpi;
    return int(std::lround(pixels * dpi / kDesignDpi));
}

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
