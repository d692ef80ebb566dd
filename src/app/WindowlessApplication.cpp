/*
 * Makes the Qt Core application and installs the program's translations on it.
 */
#include "app/WindowlessApplication.h"

#include "app/Translations.h"

WindowlessApplication::WindowlessApplication(int argc, char** argv)
    : argc_(argc), application_(argc_, argv) {
    translateApplication();
}
