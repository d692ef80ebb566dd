#pragma once

#include <QFont>

// The faces the windows are drawn in. Style hints pick a matching sans-serif or
// fixed-pitch face on a machine without them.
QFont TahomaFont(qreal pointSize, bool bold = false);
QFont CourierFont(qreal pointSize);

inline constexpr qreal kSmallPoints = 7.8;
inline constexpr qreal kButtonPoints = 10.2;
inline constexpr qreal kListPoints = 9.6;
