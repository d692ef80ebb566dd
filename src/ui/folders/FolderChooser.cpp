/*
 * Asks for an image folder with Qt's folder dialog and hands back its path in the file system's
 * encoding.
 */
#include "ui/folders/FolderChooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace ui {

namespace {

struct Texts {
    // Gives tr() the FolderChooser context for the dialog's title.
    Q_DECLARE_TR_FUNCTIONS(FolderChooser)
};

QString startFolder() {
    const QString games = QDir::home().filePath(QStringLiteral("Games"));
    return QFileInfo(games).isDir() ? games : QDir::homePath();
}

} // namespace

QByteArray chooseImageFolder(QWidget* parent) {
    return QFile::encodeName(QFileDialog::getExistingDirectory(
        parent, Texts::tr("Open a Folder of Game Boy Images"), startFolder()));
}

} // namespace ui
