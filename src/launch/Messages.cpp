#include "launch/Messages.h"

#include <QCoreApplication>

namespace launch {

namespace {

// The translation context of the launcher's messages.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

} // namespace

QString shortNameErrorText() {
    return Texts::tr("Error in ShortName\r\n\r\nDon't rename romsets during Wlx operations !");
}

QString noGameSelectedText(const QString& folder) {
    return Texts::tr(
               "No game is selected.\n\n"
               "The list shows the Game Boy images in the folder\n%1\n"
               "that is, the files whose names end in .gb, .cgb or .gbc, in any letter case.\n\n"
               "Select a game in the list, then press Play. To read the folder again, press the "
               "right mouse button in the list, or F5.")
        .arg(folder);
}

QString programFolderNotFoundText() {
    return Texts::tr(
        "Tebrix cannot find its own folder, so it lists and starts no games.\n\n"
        "It finds the folder through /proc, which must be mounted. Where the folder's path "
        "is very long, start Tebrix by its own file, not through a link to it.");
}

QString folderNotUsableText(const QString& folder) {
    return Texts::tr("Tebrix cannot open the folder %1, so it lists and starts no games.")
        .arg(folder);
}

QString emptyCommandText() {
    return Texts::tr("Nothing was started: the command after \"Use other:\" is empty.\n\n"
                     "Type the command of your emulator there, or untick \"Use other:\".");
}

QString openQuoteText() {
    return Texts::tr(
        "Nothing was started: the command after \"Use other:\" leaves a quote open, so it "
        "cannot be split into words.\n\n"
        "Close the quote, then press Play again.");
}

QString takesInTheRestText() {
    return Texts::tr(
        "Nothing was started: the end of the command after \"Use other:\" would take in "
        "the game and the switches that follow it.\n\n"
        "A word that starts with # starts a comment, which runs to the end of the line, "
        "and a \\ at the end joins the next word to the last. Put the # or the \\ in "
        "quotes, or leave it out.");
}

QString notOnPathText(const QString& program, bool otherCommand) {
    const QString wayOut =
        otherCommand
            ? Texts::tr("Install it, or correct the command after \"Use other:\".")
            : Texts::tr("Install ZAMP, or tick \"Use other:\" and type the command of your "
                        "emulator.");
    return Texts::tr("Could not start \"%1\": no program of that name is on the PATH.\n\n")
               .arg(program) +
           wayOut;
}

QString notExecutableText(const QString& program) {
    return Texts::tr("Could not start \"%1\": that is not an executable file.\n\n"
                     "Correct the path in the command after \"Use other:\".")
        .arg(program);
}

QString couldNotStartText(const QString& program) {
    return Texts::tr("Could not start \"%1\".").arg(program);
}

} // namespace launch
