#include "app/CommandLine.h"
#include "app/DesktopSession.h"
#include "catalogue/StartTarget.h"
#include "common/Application.h"
#include "common/FileUrl.h"
#include "common/Guide.h"
#include "common/ProgramFolder.h"
#include "launch/Messages.h"
#include "menu/FolderMenu.h"
#include "ui/AppIcon.h"
#include "ui/EventLoop.h"
#include "ui/MainForm.h"
#include "ui/MessageBox.h"

#include <QFile>

#include <cstdio>

namespace {

constexpr int kUsageStatus = 2;

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

int changeMenu(const CommandLine& command) {
    const menu::Outcome outcome = command.action == CommandLine::Action::AddToMenu
                                      ? menu::addToMenu(command.path, common::executablePath())
                                      : menu::removeFromMenu(command.path);
    print(outcome.done ? stdout : stderr, outcome.message + QLatin1Char('\n'));
    return outcome.done ? 0 : kUsageStatus;
}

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
    nameApplication();
    QApplication::setWindowIcon(ui::applicationIcon());
    return app;
}

// The same sentence on stderr, for a terminal, and in a box, for a start from the desktop.
int refuse(int& argc, char** argv, const QString& text) {
    print(stderr, text + QLatin1Char('\n'));
    if (!hasDisplay())
        return kUsageStatus;
    const auto app = startApplication(argc, argv, kUsageStatus);
    ui::showMessageBox(nullptr, text);
    return kUsageStatus;
}

// Without a folder: the program's own folder, as a copy of the program in a folder of
// images expects.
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

// Windows carry the folder's own menu entry name where the user has one, so the desktop
// shows that entry for them; otherwise the installed entry's.
QString desktopFileNameFor(const QByteArray& folder) {
    if (QFile::exists(menu::folderEntryPath(folder)))
        return common::desktopEntryName(folder);
    return QLatin1String(menu::kInstalledEntryName);
}

int showFolder(int& argc, char** argv, const QByteArray& path) {
    const catalogue::StartTarget target = catalogue::startTargetOf(path);
    if (!target.error.isEmpty())
        return refuse(argc, argv, target.error);
    // Before the folder of images may become the working folder (see usableFolder).
    const QUrl guide = common::localFileUrl(QFile::decodeName(common::programGuide()));
    const QString folder = common::usableFolder(target.folder);
    if (folder.isEmpty())
        return refuse(argc, argv, launch::folderNotUsableText(QFile::decodeName(target.folder)));
    const auto app = startApplication(argc, argv, 1);
    QApplication::setDesktopFileName(desktopFileNameFor(target.folder));
    const QString name = QFile::decodeName(target.folder.mid(target.folder.lastIndexOf('/') + 1));
    ui::MainForm form(ui::MainForm::FolderView{folder, guide, target.imageName,
                                               name.isEmpty() ? QStringLiteral("/") : name});
    form.showWhenReady();
    return ui::runUntilClosed();
}

} // namespace

int main(int argc, char** argv) {
    nameApplication(); // --version says it before any application object exists
    const CommandLine command = parseCommandLine(argc, argv);
    switch (command.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        print(stdout, command.text);
        return 0;
    case CommandLine::Action::Usage:
        print(stderr, command.text);
        return kUsageStatus;
    case CommandLine::Action::AddToMenu:
    case CommandLine::Action::RemoveFromMenu:
        return changeMenu(command);
    case CommandLine::Action::Window:
        break;
    }
    return command.path.isEmpty() ? showProgramFolder(argc, argv)
                                  : showFolder(argc, argv, command.path);
}
