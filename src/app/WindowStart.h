#pragma once

#include <QApplication>
#include <QString>

#include <memory>

namespace ui {
struct FolderOpening;
}

// What every start that shows a window shares.

// A display is named: a window can be tried, and a refusal shown in a box.
bool hasDisplay();

// The application's name and version, which --version says before any application exists.
void nameApplication();

// The application, named, in the player's language and with the program's icon; where no
// window can be opened, the process ends with FAILURESTATUS (see startOnDesktop).
std::unique_ptr<QApplication> startApplication(int& argc, char** argv, int failureStatus);

// The same sentence on stderr, for a terminal, and in a box, for a start from the desktop.
// The application is made here unless APP holds it already. Returns the status to end with.
int refuse(int& argc, char** argv, const QString& text, std::unique_ptr<QApplication>& app);

// The main window on OPENING, once the application exists, until it closes; the folder is
// remembered as the one shown last.
int showOpening(const ui::FolderOpening& opening);
