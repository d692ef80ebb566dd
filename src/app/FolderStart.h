#pragma once

#include <QByteArray>

// A FOLDER or IMAGE on the command line (or from Open With): looked at on a thread, with
// "Opening …" and Cancel where it does not answer at once, then listed, or refused with a
// sentence on stderr and in a box.
int showFolder(int& argc, char** argv, const QByteArray& path);
