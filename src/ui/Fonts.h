#pragma once

#include <QFont>

class QWidget;

namespace ui {

// The faces the windows are drawn in. Style hints pick a matching sans-serif or
// fixed-pitch face on a machine without them.
QFont tahomaFont(qreal pointSize, bool bold = false);
QFont courierFont(qreal pointSize);

// Lowers a control's font size until its caption fits the control's width, for machines
// whose stand-in face is wider than the one the layout was drawn for.
void shrinkFontToFit(QWidget* control);

inline constexpr qreal kSmallPoints = 7.8;
inline constexpr qreal kButtonPoints = 10.2;
inline constexpr qreal kListPoints = 9.6;

} // namespace ui
