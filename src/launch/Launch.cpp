#include "launch/Launch.h"

#include "catalogue/GameEntry.h"
#include "common/FileUrl.h"
#include "common/ProgramFolder.h"
#include "launch/LaunchCommand.h"
#include "launch/ShortName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace launch {

namespace {

struct Program {
    QString path;    // as the started process will find it
    QString problem; // the message when there is none
};

// A name is looked up on PATH; a path (with a slash) must be an executable file, relative to
// the working folder the program starts in. QProcess cannot be relied on to report a program
// it did not find: it may report a start all the same.
Program findProgram(const QString& program, const QString& workingFolder, bool otherCommand) {
    if (!program.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(program);
        return {found, found.isEmpty() ? notOnPathText(program, otherCommand) : QString()};
    }
    const QFileInfo file(QDir(workingFolder), program);
    if (!file.isFile() || !file.isExecutable())
        return {{}, notExecutableText(program)};
    return {file.filePath(), {}};
}

QString problemText(CommandProblem problem) {
    switch (problem) {
    case CommandProblem::NoProgram:
        return emptyCommandText();
    case CommandProblem::OpenQuote:
        return openQuoteText();
    case CommandProblem::TakesInTheRest:
        return takesInTheRestText();
    case CommandProblem::None:
        break;
    }
    return {};
}

// Starts the command as a new process, never through a shell, and does not wait for it.
// Gives the message to show when it cannot be started, or an empty string.
QString startDetached(const LaunchCommand& command, const LaunchRequest& request) {
    const CommandWords split = command.words();
    if (split.problem != CommandProblem::None)
        return problemText(split.problem);
    const bool otherCommand = request.options.AltCmdCheck == settings::kChecked;
    const Program program = findProgram(split.words.first(), request.programFolder, otherCommand);
    if (!program.problem.isEmpty())
        return program.problem;
    QProcess process;
    process.setProgram(program.path);
    process.setArguments(split.words.mid(1));
    process.setWorkingDirectory(request.programFolder);
    if (!process.startDetached())
        return couldNotStartText(split.words.first());
    return {};
}

} // namespace

void Launch(Qt::MouseButton button, const LaunchRequest& request, settings::OptionStore& store,
            const ShowMessage& showMessage) {
    // A failed write is not reported: the game starts all the same, and the options are
    // still on the screen.
    settings::SaveOptions(store, request.options);
    if (request.programFolder.isEmpty()) {
        showMessage(programFolderNotFoundText());
        return;
    }
    const QString fileName = catalogue::FileNameOf(request.selectedEntry);
    if (fileName.isEmpty()) {
        showMessage(
            noGameSelectedText(QFile::decodeName(common::absolutePath(request.programFolder))));
        return;
    }
    const QString imagePath =
        ShortName(common::pathInFolder(request.programFolder, fileName), showMessage);
    const LaunchCommand command = buildLaunchCommand(request.options, imagePath);
    if (button != Qt::LeftButton) {
        showMessage(command.text());
        return;
    }
    const QString failure = startDetached(command, request);
    if (!failure.isEmpty())
        showMessage(failure);
}

} // namespace launch
