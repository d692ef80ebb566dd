#pragma once

namespace ui {

// Has assistive technology read the Play button as a push button whose "press" action acts
// as a left mouse press does. Qt's own interface for a button clicks it, and Play reads no
// clicks. Safe to call more than once.
void readPlayButtonAsPressable();

} // namespace ui
