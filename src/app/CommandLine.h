#pragma once

#include <QByteArray>
#include <QString>

// What the command line asks for. Read before any window exists, so that --help, --version
// and the menu options work without a display.
struct CommandLine {
    enum class Action { Window, Help, Version, AddToMenu, RemoveFromMenu, Usage, BadPath };
    Action action = Action::Window;
    QByteArray path; // the FOLDER or IMAGE, in bytes as given; empty for none
    QString text;    // for Help, Version, Usage and BadPath: what to say
};

CommandLine parseCommandLine(int argc, char** argv);
