/*
 * Holds the start-up steps the windowed starts share. startApplication makes the QApplication
 * first, because the translators are installed on the application object that exists when they are
 * loaded. refuse reports a bad start on stderr, and also in a box when a display is named.
 * showOpening shows the main window on a found folder and records that folder.
 */
#include "app/WindowStart.h"

#include "app/DesktopSession.h"
#include "app/TerminalAnswer.h"
#include "app/Translations.h"
#include "common/Application.h"
#include "menu/FolderMenu.h"
#include "ui/background/RunUntilClosed.h"
#include "ui/folders/FolderOpening.h"
#include "ui/window/AppIcon.h"
#include "ui/window/MainForm.h"
#include "ui/window/MessageDialog.h"

#include <QCoreApplication>
#include <QFile>

// Only the environment is checked, not whether the display answers; QT_QPA_PLATFORM counts as
// well, since it can name a platform that needs no display.
bool hasDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

void nameApplication() {
    QCoreApplication::setApplicationName(common::ApplicationTitle());
    QCoreApplication::setApplicationVersion(common::applicationVersion());
}

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, int failureStatus) {
    auto app = startOnDesktop(argc, argv, failureStatus);
    translateApplication();
    nameApplication();
    QApplication::setWindowIcon(ui::applicationIcon());
    return app;
}

int refuse(int& argc, char** argv, const QString& text, std::unique_ptr<QApplication>& app) {
    print(stderr, text + QLatin1Char('\n'));
    if (!hasDisplay())
        return kUsageStatus;
    // An application made here is left in APP, so it outlives the box and belongs to the caller.
    if (!app)
        app = startApplication(argc, argv, kUsageStatus);
    ui::showMessageBox(nullptr, text);
    return kUsageStatus;
}

namespace {

// Windows carry the folder's own menu entry name where the user has one, so the desktop
// shows that entry for them; otherwise the installed entry's.
QString desktopFileNameFor(const QByteArray& folder) {
    if (QFile::exists(menu::folderEntryPath(folder)))
        return common::desktopEntryName(folder);
    return common::applicationId();
}

} // namespace

int showOpening(const ui::FolderOpening& opening) {
    QApplication::setDesktopFileName(desktopFileNameFor(opening.folder));
    ui::MainForm form(opening.view);
    form.showWhenReady();
    ui::rememberShown(opening);
    return ui::runUntilClosed();
}
