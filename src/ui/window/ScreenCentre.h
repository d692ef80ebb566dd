#pragma once

class QWidget;

namespace ui {

// Shows a window centred on its screen's free area, frame and all, as the original platform
// centres a form: the window manager's frame (a title bar on top, thin borders elsewhere) is
// known only once the window is framed, so the window is centred as it is shown and once more
// when its frame is first known, as it is first drawn. Call once, before the window is first
// shown.
void keepCentredOnScreen(QWidget* window);

} // namespace ui
