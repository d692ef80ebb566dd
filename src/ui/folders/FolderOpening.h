#pragma once

#include "ui/window/FolderView.h"

#include <QByteArray>
#include <QString>

namespace ui {

// What a path given to the launcher opens: on its command line, from the folder chooser or
// dropped on the window (see FolderLook, which looks at it).
struct FolderOpening {
    QByteArray folder; // absolute, links resolved where the system can; empty when not usable
    FolderView view;   // the folder's view, with the image selected that PATH names
    QString error;     // a sentence naming the path and what is wrong; empty if usable
};

// Remembers the folder a window now shows, which an installed launcher opens when next
// started without one (see settings::rememberFolder).
void rememberShown(const FolderOpening& opening);

} // namespace ui
