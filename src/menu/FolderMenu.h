#pragma once

#include <QByteArray>
#include <QString>

namespace menu {

// What came of a change to the menu: a sentence for the user either way.
struct Outcome {
    bool done = false;
    QString message;
};

// The folder of the user's own menu entries: $XDG_DATA_HOME/applications, or
// ~/.local/share/applications where that is unset or relative. Empty without HOME either.
QString userApplicationsFolder();

// The user's menu entry file for a folder (its real path in bytes), named as
// common::desktopEntryName names it; empty where userApplicationsFolder is.
QString folderEntryPath(const QByteArray& realFolder);

// Writes (or rewrites) the menu entry "Tebrix (FOLDER's name)" that starts PROGRAM on FOLDER,
// a path as given (relative to the working folder). Nothing is written into FOLDER itself.
Outcome addToMenu(const QByteArray& folder, const QByteArray& program);

// Takes the folder's menu entry away; a folder without one is no error.
Outcome removeFromMenu(const QByteArray& folder);

} // namespace menu
