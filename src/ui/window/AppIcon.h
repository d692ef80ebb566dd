#pragma once

#include <QIcon>

namespace ui {

// The pictures drawn for Tebrix and built into the program. Each comes back empty where
// the SVG icon engine is missing, so the windows then show their captions alone.
QIcon applicationIcon();
QIcon browserIcon();

} // namespace ui
