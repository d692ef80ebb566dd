#include "launch/Launch.h"

#include "catalogue/GameEntry.h"
#include "common/FileUrl.h"
#include "common/ProgramFolder.h"
#include "launch/LaunchCommand.h"
#include "launch/ShellWords.h"
#include "launch/ShortName.h"
#include "launch/StartedProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace launch {

namespace {

struct Program {
    QString path;    // as the started process will find it, in its working folder
    QString problem; // the message when there is none
};

// Where desktops put programs that a PATH outside the desktop session may lack.
QStringList foldersOffThePath() {
    return {QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games"),
            QDir::homePath() + QStringLiteral("/.local/bin")};
}

// A name is looked up on PATH; a path (with a slash) must be an executable file, relative to
// the working folder the program starts in.
Program findProgram(const QString& program, const QString& workingFolder, bool otherCommand) {
    if (!program.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(program);
        if (!found.isEmpty())
            return {found, {}};
        const QString elsewhere = QStandardPaths::findExecutable(program, foldersOffThePath());
        return {{},
                notOnPathText(program, otherCommand,
                              elsewhere.isEmpty() ? QString() : shellQuoted(elsewhere))};
    }
    const QFileInfo file(QDir(workingFolder), program);
    if (!file.isFile() || !file.isExecutable())
        return {{}, notExecutableText(program)};
    return {program, {}};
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

struct Started {
    std::optional<SpawnedProgram> program;
    QString problem; // the message when nothing was started
};

// Starts the command as a new process, never through a shell, and does not wait for it.
Started start(const LaunchCommand& command, const LaunchRequest& request) {
    const CommandWords split = command.words();
    if (split.problem != CommandProblem::None)
        return {std::nullopt, problemText(split.problem)};
    const QString& name = split.words.first();
    const bool otherCommand = request.options.AltCmdCheck == settings::kChecked;
    const Program program = findProgram(name, request.programFolder, otherCommand);
    if (!program.problem.isEmpty())
        return {std::nullopt, program.problem};
    std::optional<SpawnedProgram> started =
        StartedProgram::spawn(program.path, split.words.mid(1), request.programFolder, name);
    return {started, started ? QString() : couldNotStartText(name)};
}

} // namespace

std::optional<SpawnedProgram> Launch(Qt::MouseButton button, const LaunchRequest& request,
                                     settings::OptionStore& store, const ShowMessage& showMessage) {
    // A failed write is not reported: the game starts all the same, and the options are
    // still on the screen.
    if (request.saveOptions)
        settings::SaveOptions(store, request.options);
    if (request.programFolder.isEmpty()) {
        showMessage(programFolderNotFoundText());
        return std::nullopt;
    }
    const QString fileName = catalogue::FileNameOf(request.selectedEntry);
    if (fileName.isEmpty()) {
        const QString folder = QFile::decodeName(common::absolutePath(request.programFolder));
        showMessage(request.listHoldsGames ? noGameSelectedText(folder) : noImagesText(folder));
        return std::nullopt;
    }
    const QString imagePath =
        ShortName(common::pathInFolder(request.programFolder, fileName), showMessage);
    const LaunchCommand command = buildLaunchCommand(request.options, imagePath);
    if (button != Qt::LeftButton) {
        showMessage(command.text());
        return std::nullopt;
    }
    const Started started = start(command, request);
    if (!started.problem.isEmpty())
        showMessage(started.problem);
    return started.program;
}

} // namespace launch
