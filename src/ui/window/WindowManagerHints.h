#pragma once

class QWidget;

namespace ui {

// Tells the window manager that a window of fixed size has a fixed border: on X11, its Motif
// hints offer no resizing and no resize handles. Qt offers both even when the minimum and
// maximum sizes are the same, and a manager that goes by the Motif hints then draws a
// resizing frame. Call once, before the window is first shown; elsewhere it does nothing.
void keepFrameFixed(QWidget* window);

} // namespace ui
