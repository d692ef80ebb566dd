#pragma once

#include <QRect>

class QWidget;

namespace ui {

// Layouts are given in twips: 1440 to the inch, so 15 to a pixel at 96 DPI.
inline constexpr int kTwipsPerInch = 1440;

int twipsToPixels(int twips, qreal dotsPerInch);

// A rectangle given as left, top, width and height in twips.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

QRect toPixels(const TwipsRect& rect, qreal dotsPerInch);

// Places a widget in its parent at the screen's logical DPI.
void placeInTwips(QWidget* widget, const TwipsRect& rect);

// Fixes a window's client area at the screen's logical DPI.
void fixClientSizeInTwips(QWidget* window, int width, int height);

} // namespace ui
