#pragma once

namespace ui {

// Has assistive technology read the main window as a window (a frame, to AT-SPI). Qt reads
// a top-level QWidget that is no QMainWindow or QDialog as a plain client area. Safe to
// call more than once.
void readMainFormAsWindow();

} // namespace ui
