#pragma once

#include "Messages.h"
#include "OptionSettings.h"

#include <QStringList>

// What a launch reads from the main window at the moment of the press.
struct LaunchRequest {
    OptionValues options;
    QString selectedEntry; // empty when nothing is selected
    QString programFolder;
};

// The Play operation. Stores the options first, for every button; then builds the command
// line for the selected game. The left button starts it without waiting; any other button
// shows it and starts nothing. With no game selected (or the "No GB roms :)" line) it says
// so and starts nothing.
void Launch(Qt::MouseButton button, const LaunchRequest& request, QSettings& store,
            const ShowMessage& showMessage);

// Starts a program with its arguments as a new process, never through a shell, and does
// not wait for it. Gives the message to show when it cannot be started, or an empty string.
QString StartDetached(const QStringList& words);
