#pragma once

#include <QIcon>

// The pictures drawn for Tebrix and built into the program. Each comes back empty where
// the SVG icon engine is missing, so the windows then show their captions alone.
QIcon ApplicationIcon();
QIcon BrowserIcon();
