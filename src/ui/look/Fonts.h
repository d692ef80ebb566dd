#pragma once

#include <QFont>
#include <QList>

class QWidget;

namespace ui {

// The faces the windows are drawn in. Style hints pick a matching sans-serif or
// fixed-pitch face on a machine without them. Where Tahoma itself is missing, the face with
// Tahoma's metrics that Wine ships is used when it is installed; bold is DejaVu Sans Condensed
// Bold, a real bold to Tahoma Bold's widths.
QFont tahomaFont(qreal pointSize, bool bold = false);
// The list's face at a DPI and device pixel ratio, its line at most `linePixels` high: Wine's
// Courier where it is installed and drawn at its one size, else a scalable fixed-pitch face,
// made smaller where its line would not fit.
QFont courierFont(qreal pointSize, qreal dotsPerInch, qreal pixelRatio, int linePixels);
// The scalable fixed-pitch face alone, as courierFont gives it away from Courier's one size:
// it also draws what Courier's bitmap lacks.
QFont scalableCourierFont(qreal pointSize, qreal dotsPerInch, int linePixels);

// Every character that a byte of 0x20 or above becomes in a title (catalogue::ansiChar): what
// the list's faces must draw, each within its row.
QString titleRepertoire();

// Shrinks the font of each control whose caption does not fit it, to the largest size at
// which it does, for machines whose stand-in face is wider than the one the layout was drawn
// for, and for translations longer than the design's English. A caption that fits keeps its
// size.
void fitCaptions(const QList<QWidget*>& controls);

inline constexpr qreal kSmallPoints = 7.8;
inline constexpr qreal kButtonPoints = 10.2;
inline constexpr qreal kListPoints = 9.6;

} // namespace ui
