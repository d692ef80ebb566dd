/*
 * Converts lengths in twips (kTwipsPerInch to the inch) to pixels at a given DPI, rounding to the
 * nearest pixel. It also places and sizes widgets from twips, at each widget's horizontal logical
 * DPI.
 */
#include "Twips.h"

#include <QWidget>

#include <cmath>

int TwipsToPixels(int twips, qreal dotsPerInch) {
    return int(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

QRect ToPixels(const TwipsRect& rect, qreal dotsPerInch) {
    // Right and bottom edges are converted too, so neighbours that touch in twips still
    // touch in pixels.
    const int left = TwipsToPixels(rect.left, dotsPerInch);
    const int top = TwipsToPixels(rect.top, dotsPerInch);
    // The -1 makes the corner inclusive, so the width is the difference of two converted edges
    // rather than a separately rounded width.
    return QRect(QPoint(left, top), QPoint(TwipsToPixels(rect.left + rect.width, dotsPerInch) - 1,
                                           TwipsToPixels(rect.top + rect.height, dotsPerInch) - 1));
}

void PlaceInTwips(QWidget* widget, const TwipsRect& rect) {
    widget->setGeometry(ToPixels(rect, widget->logicalDpiX()));
}

void FixClientSizeInTwips(QWidget* window, int width, int height) {
    // Height uses the horizontal DPI too, as PlaceInTwips does.
    const qreal dpi = window->logicalDpiX();
    window->setFixedSize(TwipsToPixels(width, dpi), TwipsToPixels(height, dpi));
}
