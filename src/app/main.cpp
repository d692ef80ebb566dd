#include "app/CommandLine.h"
#include "app/FolderStart.h"
#include "app/MenuActionStart.h"
#include "app/PlayersFolderStart.h"
#include "app/PortableStart.h"
#include "app/TerminalAnswer.h"
#include "app/WindowStart.h"
#include "common/Guide.h"
#include "common/MallocArenas.h"

#include <memory>

// Each way to start has a file of its own: the menu actions (MenuActionStart), a folder or
// image given (FolderStart), the player's folder of an installed program (PlayersFolderStart)
// and the program folder of a portable copy (PortableStart).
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
