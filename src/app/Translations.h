#pragma once

#include <QString>

// Puts the program's texts, and Qt's own (the standard dialogs', the command line help's), in
// the player's language on the application object that exists now; a later application object
// needs it again. The language is the desktop's, QLocale::system(): Qt reads it from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG itself, whether or not that locale is installed. Qt's texts
// follow the language of the program's: where the program has no translation, all of it stays
// in its own English, rather than a window of two languages.
void translateApplication();

// The same with Qt's translations taken from QT_FOLDER rather than Qt's own folder: the tests
// give stand-ins there, so they do not depend on the translations the machine has installed.
void translateApplication(const QString& qtFolder);
