/*
 * Holds every message the launcher shows, each translated at the moment it is built. Placeholders
 * are filled after translation, and the advice in notOnPathText and earlyFailureText is assembled
 * from separately translated pieces.
 */
#include "launch/Messages.h"

#include <QCoreApplication>

#include <cstring>

namespace launch {

namespace {

// The translation context of the launcher's messages.
struct Texts {
    // This gives Texts a static tr that looks texts up under the context "Messages", so all of
    // them share one translation context.
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// "SIGKILL (9)"; a signal without a name (a real-time one) by its number alone.
QString signalName(int signal) {
    // sigabbrev_np gives the name without its "SIG" prefix, or nullptr when the signal has none,
    // and then only the number is shown.
    const char* name = sigabbrev_np(signal);
    if (name == nullptr)
        return QString::number(signal);
    // For signal 9 this gives "SIGKILL (9)".
    return QStringLiteral("SIG%1 (%2)").arg(QLatin1String(name), QString::number(signal));
}

} // namespace

QString shortNameErrorText() {
    return Texts::tr("Error in ShortName\r\n\r\nDon't rename romsets during Wlx operations !");
}

QString noGameSelectedText(const QString& folder) {
    // arg is applied after tr, so a translation may place the folder anywhere in its sentence.
    return Texts::tr(
               "No game is selected.\n\n"
               "The list shows the Game Boy images in the folder\n%1\n"
               "that is, the files whose names end in .gb, .cgb or .gbc, in any letter case.\n\n"
               "Select a game in the list, then press Play. To read the folder again, press the "
               "right mouse button in the list, or F5.")
        .arg(folder);
}

QString noImagesText(const QString& folder) {
    return Texts::tr("The folder\n%1\nholds no Game Boy images: files whose names end in .gb, "
                     ".cgb or .gbc, in any letter case.\n\n"
                     "Put images there, then press the right mouse button in the list, or F5, "
                     "to read the folder again.")
        .arg(folder);
}

QString programFolderNotFoundText() {
    // It takes no argument, because the folder's path is exactly what could not be found.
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

QString notOnPathText(const QString& program, bool otherCommand, const QString& foundElsewhere) {
    QString wayOut;
    // Four advice texts are chosen by two facts. The first is whether a program of that name was
    // found outside the PATH. The second is whether the user's own command, rather than ZAMP, is
    // in use.
    if (!foundElsewhere.isEmpty())
        wayOut = otherCommand
                     ? Texts::tr("There is a program of that name at %1: type that path in "
                                 "place of \"%2\" after \"Use other:\".")
                           .arg(foundElsewhere, program)
                     : Texts::tr("There is a program of that name at %1: tick \"Use other:\" "
                                 "and type that path there.")
                           .arg(foundElsewhere);
    else
        wayOut = otherCommand
                     ? Texts::tr("Install it, or correct the command after \"Use other:\".")
                     : Texts::tr("Install ZAMP, or tick \"Use other:\" and type the command of "
                                 "your emulator.");
    // The heading ends in a blank line, so the advice chosen above follows as its own paragraph.
    // Heading and advice are translated as separate texts.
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

QString folderNotAnsweringText(const QString& folder) {
    return Texts::tr("The folder\n%1\nis not answering: Play waits for it, and starts nothing "
                     "more until then.\n\n"
                     "A card, a stick or a network share may be slow or gone.")
        .arg(folder);
}

QString earlyFailureText(const QString& program, bool signalled, int status,
                         const QString& output) {
    // signalled decides what status means. With signalled true and status 9, this gives "ended at
    // once: it was ended by signal SIGKILL (9)". Otherwise the status is shown as an exit status.
    const QString how = signalled ? Texts::tr("\"%1\" ended at once: it was ended by signal %2.")
                                        .arg(program, signalName(status))
                                  : Texts::tr("\"%1\" ended at once, with exit status %2.")
                                        .arg(program, QString::number(status));
    // Empty output gets a sentence of its own, rather than a colon followed by nothing.
    const QString said =
        output.isEmpty()
            ? Texts::tr("It wrote nothing to its error output, nor to its standard output.")
            : Texts::tr("The last lines of its standard and error output:\n%1").arg(output);
    // A blank line separates how the program ended from what it wrote.
    return how + QLatin1String("\n\n") + said;
}

} // namespace launch
