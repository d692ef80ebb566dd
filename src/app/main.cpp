#include "app/CommandLine.h"
#include "app/DesktopSession.h"
#include "common/Application.h"
#include "common/FileUrl.h"
#include "common/Guide.h"
#include "common/ProgramFolder.h"
#include "launch/Messages.h"
#include "menu/FolderMenu.h"
#include "settings/RememberedFolder.h"
#include "ui/AppIcon.h"
#include "ui/EventLoop.h"
#include "ui/FolderChooser.h"
#include "ui/FolderOpening.h"
#include "ui/MainForm.h"
#include "ui/MessageBox.h"

#include <QFile>

#include <cstdio>
#include <optional>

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

// Once the application exists.
int showOpening(const ui::FolderOpening& opening) {
    QApplication::setDesktopFileName(desktopFileNameFor(opening.folder));
    ui::MainForm form(opening.view);
    form.show();
    ui::rememberShown(opening);
    return ui::runUntilClosed();
}

int showFolder(int& argc, char** argv, const QByteArray& path) {
    const ui::FolderOpening opening = ui::openFolderOf(path, common::programGuideUrl());
    if (!opening.error.isEmpty())
        return refuse(argc, argv, opening.error);
    const auto app = startApplication(argc, argv, 1);
    return showOpening(opening);
}

// Asks until a folder that can be shown is chosen; nothing when the user cancels.
std::optional<ui::FolderOpening> askForFolder(const QUrl& guide) {
    for (;;) {
        const QByteArray chosen = ui::chooseImageFolder(nullptr);
        if (chosen.isEmpty())
            return std::nullopt;
        ui::FolderOpening opening = ui::openFolderOf(chosen, guide);
        if (opening.error.isEmpty())
            return opening;
        ui::showMessageBox(nullptr, opening.error);
    }
}

// Without a folder, an installed program opens the player's: the one it showed last while
// it can still be shown (one gone, or closed to the user, is asked for anew), else one asked
// for. Its own bin folder holds no images.
int showPlayersFolder(int& argc, char** argv) {
    const QUrl guide = common::programGuideUrl();
    const QByteArray remembered = settings::rememberedFolder();
    std::optional<ui::FolderOpening> opening;
    if (!remembered.isEmpty())
        if (ui::FolderOpening last = ui::openFolderOf(remembered, guide); last.error.isEmpty())
            opening = std::move(last);
    const auto app = startApplication(argc, argv, 1);
    if (!opening)
        opening = askForFolder(guide);
    if (!opening)
        return 0; // cancelled: nothing to show, and nothing went wrong
    return showOpening(*opening);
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
    if (!command.path.isEmpty())
        return showFolder(argc, argv, command.path);
    return common::runsInstalled() ? showPlayersFolder(argc, argv) : showProgramFolder(argc, argv);
}
