#pragma once

#include "ui/MainForm.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace ui {

// What a path given to the launcher opens: on its command line, from the folder chooser or
// dropped on the window.
struct FolderOpening {
    QByteArray folder;         // absolute, links resolved where the system can
    MainForm::FolderView view; // the folder's view, with the image selected that PATH names
    QString error;             // a sentence naming the path and what is wrong; empty if usable
};

// Opens PATH (a folder or an image in one, in bytes; a relative one is taken from the
// working folder) for a window whose About box offers GUIDE.
FolderOpening openFolderOf(const QByteArray& path, const QUrl& guide);

// Remembers the folder a window now shows, which an installed launcher opens when next
// started without one (see settings::rememberFolder).
void rememberShown(const FolderOpening& opening);

} // namespace ui
