/*
 * Opens the window for a portable copy on the folder the program sits in, as
 * common::resolveProgramFolder finds it. When none is found, a box says so and the window still
 * opens, on the empty path, until it is closed.
 */
#include "app/PortableStart.h"

#include "app/WindowStart.h"
#include "common/Application.h"
#include "common/FileUrl.h"
#include "common/ProgramFolder.h"
#include "launch/Messages.h"
#include "ui/background/RunUntilClosed.h"
#include "ui/window/MainForm.h"
#include "ui/window/MessageDialog.h"

int showProgramFolder(int& argc, char** argv) {
    const auto app = startApplication(argc, argv, 1);
    const QString programFolder = common::resolveProgramFolder();
    if (programFolder.isEmpty())
        ui::showMessageBox(nullptr, launch::programFolderNotFoundText());
    else
        QApplication::setDesktopFileName(
            common::desktopEntryName(common::absolutePath(programFolder)));
    ui::MainForm form(programFolder);
    form.showWhenReady();
    return ui::runUntilClosed();
}
