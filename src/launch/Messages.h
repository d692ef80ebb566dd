#pragma once

#include <QString>

#include <functional>

namespace launch {

// Shows a modal message (OK only, the application title as caption) and returns when the
// user has dismissed it. The windows supply the real box; tests record the text.
using ShowMessage = std::function<void(const QString& text)>;

// Every text the launcher shows of its own, in one place. Where a text names a control, it
// names it by the caption the window shows.

inline const QString kShortNameErrorText =
    QStringLiteral("Error in ShortName\r\n\r\nDon't rename romsets during Wlx operations !");

inline QString noGameSelectedText(const QString& folder) {
    return QStringLiteral("No game is selected.\n\n"
                          "The list shows the Game Boy images in the folder\n%1\n"
                          "that is, the files whose names end in .gb, .cgb or .gbc, in any "
                          "letter case.\n\n"
                          "Select a game in the list, then press Play. To read the folder again, "
                          "press the right mouse button in the list, or F5.")
        .arg(folder);
}

inline const QString kProgramFolderNotFoundText =
    QStringLiteral("Tebrix cannot find its own folder, so it lists and starts no games.\n\n"
                   "It finds the folder through /proc, which must be mounted. Where the "
                   "folder's path is very long, start Tebrix by its own file, not through a "
                   "link to it.");

inline const QString kEmptyCommandText =
    QStringLiteral("Nothing was started: the command after \"Use other:\" is empty.\n\n"
                   "Type the command of your emulator there, or untick \"Use other:\".");

inline const QString kOpenQuoteText =
    QStringLiteral("Nothing was started: the command after \"Use other:\" leaves a quote "
                   "open, so it cannot be split into words.\n\n"
                   "Close the quote, then press Play again.");

inline const QString kTakesInTheRestText =
    QStringLiteral("Nothing was started: the end of the command after \"Use other:\" would "
                   "take in the game and the switches that follow it.\n\n"
                   "A word that starts with # starts a comment, which runs to the end of the "
                   "line, and a \\ at the end joins the next word to the last. Put the # or "
                   "the \\ in quotes, or leave it out.");

inline QString notOnPathText(const QString& program, bool otherCommand) {
    const QString wayOut =
        otherCommand
            ? QStringLiteral("Install it, or correct the command after \"Use other:\".")
            : QStringLiteral(
                  "Install ZAMP, or tick \"Use other:\" and type the command of your emulator.");
    return QStringLiteral("Could not start \"%1\": no program of that name is on the PATH.\n\n")
               .arg(program) +
           wayOut;
}

inline QString notExecutableText(const QString& program) {
    return QStringLiteral("Could not start \"%1\": that is not an executable file.\n\n"
                          "Correct the path in the command after \"Use other:\".")
        .arg(program);
}

inline QString couldNotStartText(const QString& program) {
    return QStringLiteral("Could not start \"%1\".").arg(program);
}

} // namespace launch
