#include "app/CommandLine.h"
#include "app/DesktopSession.h"
#include "app/Translations.h"
#include "app/WindowlessApplication.h"
#include "catalogue/StartTarget.h"
#include "common/Application.h"
#include "common/FileUrl.h"
#include "common/Guide.h"
#include "common/PathNames.h"
#include "common/ProgramFolder.h"
#include "launch/Messages.h"
#include "menu/FolderMenu.h"
#include "ui/AppIcon.h"
#include "ui/EventLoop.h"
#include "ui/MainForm.h"
#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kUsageStatus = 2;
constexpr int kWriteErrorStatus = 1;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Main)
};

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// An answer a script reads from standard output (a full disk, a closed pipe) must not look
// like one that arrived: the error goes to stderr and the status says it.
int answer(const QString& text, int status) {
    errno = 0;
    print(stdout, text);
    if (!std::ferror(stdout))
        return status;
    const QString why = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
    print(stderr,
          Texts::tr("Cannot write the answer to standard output: %1").arg(why) + QLatin1Char('\n'));
    return kWriteErrorStatus;
}

menu::Outcome menuOutcome(const CommandLine& command) {
    switch (command.action) {
    case CommandLine::Action::AddToMenu:
        return menu::addToMenu(command.path, common::executablePath());
    case CommandLine::Action::RemoveFromMenu:
        return menu::removeFromMenu(command.path);
    default:
        break;
    }
    return menu::findEntry(command.path); // where the entry lies, for tools/install.sh
}

int changeMenu(int argc, char** argv, const CommandLine& command) {
    const WindowlessApplication texts(argc, argv);
    const menu::Outcome outcome = menuOutcome(command);
    if (!outcome.done) {
        print(stderr, outcome.message + QLatin1Char('\n'));
        return kUsageStatus;
    }
    return answer(outcome.message + QLatin1Char('\n'), 0);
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
    translateApplication();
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
    form.show();
    return ui::runUntilClosed();
}

// Windows carry the folder's own menu entry name where the user has one, so the desktop
// shows that entry for them; otherwise the installed entry's.
QString desktopFileNameFor(const QByteArray& folder) {
    if (QFile::exists(menu::folderEntryPath(folder)))
        return common::desktopEntryName(folder);
    return common::applicationId();
}

// The path the command line names, looked at before any window exists.
struct CheckedFolder {
    catalogue::StartTarget target;
    QUrl guide;
    QString folder;  // usable under any name, see usableFolder
    QString refusal; // why there is no window for it, if there is none
};

CheckedFolder checkFolder(int argc, char** argv, const QByteArray& path) {
    const WindowlessApplication texts(argc, argv); // a refusal is said in the player's language
    CheckedFolder checked{catalogue::startTargetOf(path), {}, {}, {}};
    if (!checked.target.error.isEmpty()) {
        checked.refusal = checked.target.error;
        return checked;
    }
    // Before the folder of images may become the working folder (see usableFolder).
    checked.guide = common::localFileUrl(QFile::decodeName(common::programGuide()));
    checked.folder = common::usableFolder(checked.target.folder);
    if (checked.folder.isEmpty())
        checked.refusal = launch::folderNotUsableText(QFile::decodeName(checked.target.folder));
    return checked;
}

int showFolder(int& argc, char** argv, const QByteArray& path) {
    const auto [target, guide, folder, refusal] = checkFolder(argc, argv, path);
    if (!refusal.isEmpty())
        return refuse(argc, argv, refusal);
    const auto app = startApplication(argc, argv, 1);
    QApplication::setDesktopFileName(desktopFileNameFor(target.folder));
    ui::MainForm form(
        ui::MainForm::FolderView{folder, guide, target.imageName,
                                 common::shownFolderName(QFile::decodeName(target.folder))});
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
        return answer(command.text, 0);
    case CommandLine::Action::Usage:
        print(stderr, command.text);
        return kUsageStatus;
    case CommandLine::Action::BadPath:
        return refuse(argc, argv, command.text);
    case CommandLine::Action::AddToMenu:
    case CommandLine::Action::RemoveFromMenu:
    case CommandLine::Action::MenuEntryPath:
        return changeMenu(argc, argv, command);
    case CommandLine::Action::Window:
        break;
    }
    return command.path.isEmpty() ? showProgramFolder(argc, argv)
                                  : showFolder(argc, argv, command.path);
}
