/*
 * Carries out --add-to-menu or --remove-from-menu under a windowless application. A refusal is
 * printed on stderr and ends with kUsageStatus; success goes to standard output through answer,
 * which can still fail while writing.
 */
#include "app/MenuActionStart.h"

#include "app/CommandLine.h"
#include "app/TerminalAnswer.h"
#include "app/WindowlessApplication.h"
#include "common/ProgramFolder.h"
#include "menu/FolderMenu.h"

namespace {

menu::Outcome menuOutcome(const CommandLine& command) {
    if (command.action == CommandLine::Action::AddToMenu)
        return menu::addToMenu(command.path, common::executablePath());
    return menu::removeFromMenu(command.path);
}

} // namespace

int changeMenu(int argc, char** argv, const CommandLine& command) {
    // Named so it lives until the function returns: the menu change and the printed message both
    // run with an application object and its translations installed.
    const WindowlessApplication texts(argc, argv);
    const menu::Outcome outcome = menuOutcome(command);
    if (!outcome.done) {
        print(stderr, outcome.message + QLatin1Char('\n'));
        return kUsageStatus;
    }
    return answer(outcome.message + QLatin1Char('\n'), 0);
}
