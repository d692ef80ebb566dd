#pragma once

#include "settings/OptionSettings.h"

#include <QStringList>

namespace launch {

// What keeps a command line from giving a program to start.
enum class CommandProblem {
    None,
    NoProgram,     // the command before the game holds no word
    OpenQuote,     // the other command leaves a quote open
    TakesInTheRest // the other command's end takes in the game: a # comment, a \ at its end
};

struct CommandWords {
    QStringList words; // the program, then its arguments; empty unless there is no problem
    CommandProblem problem = CommandProblem::None;
};

// The command line of one launch, in its four pieces.
struct LaunchCommand {
    QString commandWord; // "ZAMP " or the other command (shellFormOfCommand) and one space
    QString imagePath;   // the image path in shell form (ShortName), or empty
    QString switches;    // " -cgb", then " -nocrc", each when checked

    // The line as the user sees it.
    QString text() const { return commandWord + imagePath + switches; }

    // Program and arguments: text() split by the shell's word rules (splitShellWords), as a
    // terminal reads the line. The command word is split on its own first, so a quote it
    // leaves open is caught there and never takes in the game; the whole line must then give
    // the same words, so nothing at the end of the command word hides the game or the switches.
    CommandWords words() const;
};

// Only the value 1 switches a piece on.
LaunchCommand buildLaunchCommand(const settings::OptionValues& options, const QString& imagePath);

} // namespace launch
