#pragma once

#include <QString>
#include <QUrl>

namespace ui {

// What a window opened on a folder shows.
struct FolderView {
    QString imageFolder;      // listed, and where games start
    QUrl guide;               // what Doc opens: the program's own guide
    QString selectedFileName; // the image to select once the list is filled; may be empty
    QString folderName;       // added to the caption, to tell windows apart
};

} // namespace ui
