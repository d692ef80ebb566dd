#pragma once

#include <QApplication>

#include <memory>

// Makes the application object. Where no window can be opened (no display given, or one that
// does not answer), Qt would end the process with abort() and a message about platform
// plugins; instead this says on stderr that Tebrix needs a desktop and ends the process with
// status STATUS. Messages Qt writes while it starts are held back until it has started, so that
// a failed start shows only that plain sentence.
std::unique_ptr<QApplication> startOnDesktop(int& argc, char** argv, int status = 1);
