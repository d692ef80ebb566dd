#include "DesktopSession.h"
#include "common/Application.h"
#include "common/FileUrl.h"
#include "common/ProgramFolder.h"
#include "launch/Messages.h"
#include "ui/AppIcon.h"
#include "ui/EventLoop.h"
#include "ui/MainForm.h"
#include "ui/MessageBox.h"

int main(int argc, char** argv) {
    const std::unique_ptr<QApplication> app = startOnDesktop(argc, argv);
    QApplication::setApplicationName(common::ApplicationTitle());
    QApplication::setApplicationVersion(common::applicationVersion());
    QApplication::setWindowIcon(ui::applicationIcon());
    const QString programFolder = common::resolveProgramFolder();
    if (programFolder.isEmpty())
        ui::showMessageBox(nullptr, launch::programFolderNotFoundText());
    else
        QApplication::setDesktopFileName(
            common::desktopEntryName(common::absolutePath(programFolder)));
    ui::MainForm form(programFolder);
    form.show();
    return ui::runUntilClosed();
}
