#include "app/CommandLine.h"
#include "app/DesktopSession.h"
#include "app/Translations.h"
#include "app/WindowlessApplication.h"
#include "common/Application.h"
#include "common/FileUrl.h"
#include "common/Guide.h"
#include "common/MallocArenas.h"
#include "common/ProgramFolder.h"
#include "launch/Messages.h"
#include "menu/FolderMenu.h"
#include "ui/background/RunUntilClosed.h"
#include "ui/folders/FolderLook.h"
#include "ui/folders/FolderOpening.h"
#include "ui/folders/OpeningWait.h"
#include "ui/folders/PlayersFolder.h"
#include "ui/window/AppIcon.h"
#include "ui/window/MainForm.h"
#include "ui/window/MessageDialog.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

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
    if (command.action == CommandLine::Action::AddToMenu)
        return menu::addToMenu(command.path, common::executablePath());
    return menu::removeFromMenu(command.path);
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

// Without a folder, a copy of the program in a folder of images lists its own folder.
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
    return common::applicationId();
}

// Once the application exists.
int showOpening(const ui::FolderOpening& opening) {
    QApplication::setDesktopFileName(desktopFileNameFor(opening.folder));
    ui::MainForm form(opening.view);
    form.showWhenReady();
    ui::rememberShown(opening);
    return ui::runUntilClosed();
}

int showFolder(int& argc, char** argv, const QByteArray& path) {
    // Before the folder of images may become the working folder (see usableFolder).
    const QUrl guide = common::programGuideUrl();
    std::optional<ui::FolderLook> look;
    bool quick = false;
    {
        const WindowlessApplication texts(argc, argv); // a refusal is said in the player's language
        look = ui::FolderLook::atPath(path, guide);
        quick = look->answered(ui::kQuietLook);
    }
    std::unique_ptr<QApplication> app;
    std::optional<ui::FolderOpening> opening;
    // A look that answers at once shows no window of its own, and a terminal waits.
    if (!quick && hasDisplay()) {
        app = startApplication(argc, argv, 1);
        opening = ui::waitForLook(*look, ui::openingText(QFile::decodeName(path)), {});
        if (!opening)
            return ui::endRun(0);
    } else {
        opening = look->opening();
    }
    if (!opening->error.isEmpty())
        return refuse(argc, argv, opening->error, app);
    if (!app)
        app = startApplication(argc, argv, 1);
    return showOpening(*opening);
}

// Without a folder, an installed program opens the player's (see findPlayersFolder). Its own
// bin folder holds no images.
int showPlayersFolder(int& argc, char** argv) {
    const QUrl guide = common::programGuideUrl();
    const auto app = startApplication(argc, argv, 1);
    const std::optional<ui::FolderOpening> opening = ui::findPlayersFolder(guide);
    if (!opening)
        return 0; // cancelled: nothing to show, and nothing went wrong
    return showOpening(*opening);
}

} // namespace

int main(int argc, char** argv) {
    common::limitMallocArenas();
    nameApplication(); // --version says it before any application object exists
    const CommandLine command = parseCommandLine(argc, argv);
    switch (command.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        return answer(command.text, 0);
    case CommandLine::Action::Usage:
        print(stderr, command.text);
        return kUsageStatus;
    case CommandLine::Action::BadPath: {
        std::unique_ptr<QApplication> none;
        return refuse(argc, argv, command.text, none);
    }
    case CommandLine::Action::AddToMenu:
    case CommandLine::Action::RemoveFromMenu:
        return changeMenu(argc, argv, command);
    case CommandLine::Action::Window:
        break;
    }
    if (!command.path.isEmpty())
        return showFolder(argc, argv, command.path);
    return common::runsInstalled() ? showPlayersFolder(argc, argv) : showProgramFolder(argc, argv);
}
