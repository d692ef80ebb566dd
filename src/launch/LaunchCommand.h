#pragma once

#include "settings/OptionSettings.h"

#include <QStringList>

namespace launch {

// The command line of one launch, in its four pieces.
struct LaunchCommand {
    QString commandWord; // "ZAMP " or the other command followed by one space
    QString imagePath;   // the image path in command-line form, or empty
    QString switches;    // " -cgb", then " -nocrc", each when checked

    // The line as the user sees it.
    QString text() const { return commandWord + imagePath + switches; }

    // Program and arguments: the line split by QProcess::splitCommand. The command word is
    // split on its own, so the image path is always one argument and never the program,
    // even when the other command leaves a quote open. Empty when the command word holds
    // no program.
    QStringList words() const;
};

// Only the value 1 switches a piece on.
LaunchCommand buildLaunchCommand(const settings::OptionValues& options, const QString& imagePath);

} // namespace launch
