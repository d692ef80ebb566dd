#pragma once

class QStyle;

namespace ui {

// The style of the option check boxes: the platform's look with the metrics of the original
// platform's check box, a 13-pixel square and a 3-pixel gap before the caption at 96 DPI, in
// proportion at other DPIs. With the wider indicator and gap of Qt's styles two captions do
// not fit their boxes at the layout's 7.8 pt. One for the application, made when first asked
// for.
QStyle* optionBoxStyle();

} // namespace ui
