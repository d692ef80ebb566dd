#pragma once

#include <QCoreApplication>

// An application object of Qt Core alone, with the program's texts in the player's language,
// for the work before any window: the command line, the menu entries, the checks of the path
// it names. It needs no display. Qt allows one application object at a time, so this one is
// gone before the window's is made.
class WindowlessApplication {
public:
    WindowlessApplication(int argc, char** argv);

private:
    int argc_; // QCoreApplication keeps a reference to it
    QCoreApplication application_;
};
