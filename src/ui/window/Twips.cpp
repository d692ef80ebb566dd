#include "ui/window/Twips.h"

#include <QWidget>

#include <cmath>

namespace ui {

int twipsToPixels(int twips, qreal dotsPerInch) {
    return int(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

QRect toPixels(const TwipsRect& rect, qreal dotsPerInch) {
    // Right and bottom edges are converted too, so neighbours that touch in twips still
    // touch in pixels.
    const int left = twipsToPixels(rect.left, dotsPerInch);
    const int top = twipsToPixels(rect.top, dotsPerInch);
    return QRect(QPoint(left, top), QPoint(twipsToPixels(rect.left + rect.width, dotsPerInch) - 1,
                                           twipsToPixels(rect.top + rect.height, dotsPerInch) - 1));
}

void placeInTwips(QWidget* widget, const TwipsRect& rect) {
    widget->setGeometry(toPixels(rect, widget->logicalDpiX()));
}

void fixClientSizeInTwips(QWidget* window, int width, int height) {
    const qreal dpi = window->logicalDpiX();
    window->setFixedSize(twipsToPixels(width, dpi), twipsToPixels(height, dpi));
}

} // namespace ui
