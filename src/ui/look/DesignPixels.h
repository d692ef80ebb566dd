#pragma once

#include <QWidget>

#include <cmath>

namespace ui {

// A length the original platform draws in pixels at 96 DPI, at a widget's logical DPI.
inline int designPixels(int pixels, const QWidget* widget) {
    constexpr qreal kDesignDpi = 96.0;
    const qreal dpi = widget ? widget->logicalDpiX() : kDesignDpi;
    return int(std::lround(pixels * dpi / kDesignDpi));
}

} // namespace ui
