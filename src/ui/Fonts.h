#pragma once

#include <QFont>
#include <QList>

class QWidget;

namespace ui {

// The faces the windows are drawn in. Style hints pick a matching sans-serif or
// fixed-pitch face on a machine without them. Where Tahoma itself is missing, the face with
// Tahoma's metrics that Wine ships is used when it is installed.
QFont tahomaFont(qreal pointSize, bool bold = false);
QFont courierFont(qreal pointSize);

// Gives the controls one font size, the largest not above their current one at which every
// caption fits its control, for machines whose stand-in face is wider than the one the
// layout was drawn for. The controls share one font.
void fitCaptionsAtOneSize(const QList<QWidget*>& controls);

inline constexpr qreal kSmallPoints = 7.8;
inline constexpr qreal kButtonPoints = 10.2;
inline constexpr qreal kListPoints = 9.6;

} // namespace ui
