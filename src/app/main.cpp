#include "app/CommandLine.h"
#include "app/DesktopSession.h"
#include "catalogue/StartTarget.h"
#include "common/Application.h"
#include "common/DetachedThreads.h"
#include "common/FileUrl.h"
#include "common/Guide.h"
#include "common/ProgramFolder.h"
#include "launch/Messages.h"
#include "menu/FolderMenu.h"
#include "ui/AppIcon.h"
#include "ui/EventLoop.h"
#include "ui/LookWait.h"
#include "ui/MainForm.h"
#include "ui/MessageBox.h"

#include <QFile>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>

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
// The application is made here unless it exists already.
int refuse(int& argc, char** argv, const QString& text, std::unique_ptr<QApplication>& app) {
    print(stderr, text + QLatin1Char('\n'));
    if (!hasDisplay())
        return kUsageStatus;
    if (!app)
        app = startApplication(argc, argv, kUsageStatus);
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
    form.show();
    return ui::runUntilClosed();
}

// Windows carry the folder's own menu entry name where the user has one, so the desktop
// shows that entry for them; otherwise the installed entry's.
QString desktopFileNameFor(const QByteArray& folder) {
    if (QFile::exists(menu::folderEntryPath(folder)))
        return common::desktopEntryName(folder);
    return QLatin1String(menu::kInstalledEntryName);
}

// What the path on the command line points at.
struct PathLook {
    catalogue::StartTarget target;
    QString folder; // the usable form of target.folder; empty when it cannot be used
};

PathLook lookAt(const QByteArray& path) {
    PathLook look{catalogue::startTargetOf(path), {}};
    if (look.target.error.isEmpty())
        look.folder = common::usableFolder(look.target.folder);
    return look;
}

// Looks at the path on a thread of its own: on a share that hangs, stat and realpath never
// return, and a window must still appear and answer.
std::shared_future<PathLook> startLook(const QByteArray& path) {
    auto promise = std::make_shared<std::promise<PathLook>>();
    std::shared_future<PathLook> look = promise->get_future().share();
    if (!common::startDetached([promise, path] { promise->set_value(lookAt(path)); }))
        promise->set_value(lookAt(path));
    return look;
}

bool answered(const std::shared_future<PathLook>& look, std::chrono::milliseconds within) {
    return look.wait_for(within) == std::future_status::ready;
}

int showFolder(int& argc, char** argv, const QByteArray& path) {
    // Before the folder of images may become the working folder (see usableFolder).
    const QUrl guide = common::localFileUrl(QFile::decodeName(common::programGuide()));
    const std::shared_future<PathLook> look = startLook(path);
    std::unique_ptr<QApplication> app;
    // A look that answers at once shows no window of its own, and a terminal waits.
    if (!answered(look, std::chrono::milliseconds(ui::MainForm::kProgressDelay)) && hasDisplay()) {
        app = startApplication(argc, argv, 1);
        if (!ui::waitForLook([look] { return answered(look, {}); }, QFile::decodeName(path)))
            return ui::endRun(0);
    }
    const catalogue::StartTarget& target = look.get().target;
    if (!target.error.isEmpty())
        return refuse(argc, argv, target.error, app);
    const QString folder = look.get().folder;
    if (folder.isEmpty())
        return refuse(argc, argv, launch::folderNotUsableText(QFile::decodeName(target.folder)),
                      app);
    if (!app)
        app = startApplication(argc, argv, 1);
    QApplication::setDesktopFileName(desktopFileNameFor(target.folder));
    const QString name = QFile::decodeName(target.folder.mid(target.folder.lastIndexOf('/') + 1));
    ui::MainForm form(ui::MainForm::FolderView{folder, guide, target.imageName,
                                               name.isEmpty() ? QStringLiteral("/") : name});
    form.show();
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
