#pragma once

class QStyle;

namespace ui {

// The style of the windows' titled frames: the platform's look, with the border where the
// original platform draws it, through the middle of the title's line, and the title set into
// the border a little in from its left end. Qt's Fusion draws the border a whole line below
// the title, where it runs into the controls the layout places near a frame's top (the Options
// frame's first check box sits 16 pixels below the frame's top at 96 DPI). One for the
// application, made when first asked for.
QStyle* groupFrameStyle();

} // namespace ui
