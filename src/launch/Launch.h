#pragma once

#include "launch/Messages.h"
#include "settings/OptionSettings.h"

#include "launch/StartedProgram.h"

#include <QStringList>

#include <optional>

namespace launch {

// What a launch reads from the main window at the moment of the press.
struct LaunchRequest {
    settings::OptionValues options;
    QString selectedEntry;      // empty when nothing is selected
    QString programFolder;      // empty when it could not be found
    bool listHoldsGames = true; // false when the folder read gave no images
    bool saveOptions = true;    // false when the store was not read: it is not overwritten
};

// The Play operation. Stores the options first, for every button (unless the request says
// not to); then builds the command
// line for the selected game. The left button starts it without waiting, in ProgramFolder as
// its working folder, without a shell; any other button shows it and starts nothing. With no
// game selected (or the "No GB roms :)" line) it names the folder that was read and starts
// nothing; so it does when ProgramFolder could not be found, saying that. Gives the started
// program, for StartedProgram::watch to report its end, or nullopt when nothing was
// started. It reaches into ProgramFolder, which may hang: the window runs it on a thread of
// its own, and showMessage must return only when the message is dismissed.
std::optional<SpawnedProgram> Launch(Qt::MouseButton button, const LaunchRequest& request,
                                     settings::OptionStore& store, const ShowMessage& showMessage);

} // namespace launch
