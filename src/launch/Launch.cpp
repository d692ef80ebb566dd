#include "launch/Launch.h"

#include "catalogue/GameEntry.h"
#include "common/ProgramFolder.h"
#include "launch/LaunchCommand.h"
#include "launch/ShortName.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace launch {

namespace {

// The program as PATH finds it (or as given, when it names a file); empty when there is
// none. QProcess cannot be relied on to report a program it did not find: it may report a
// start all the same.
QString resolveProgram(const QString& program) {
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable() ? program : QString();
    }
    return QStandardPaths::findExecutable(program);
}

// Starts a program with its arguments as a new process, never through a shell, and does
// not wait for it. Gives the message to show when it cannot be started, or an empty string.
QString startDetached(const QStringList& words) {
    if (words.isEmpty())
        return kEmptyCommandText;
    QProcess process;
    process.setProgram(resolveProgram(words.first()));
    process.setArguments(words.mid(1));
    if (process.program().isEmpty() || !process.startDetached())
        return couldNotStartText(words.first());
    return {};
}

} // namespace

void Launch(Qt::MouseButton button, const LaunchRequest& request, settings::OptionStore& store,
            const ShowMessage& showMessage) {
    settings::SaveOptions(store, request.options);
    const QString fileName = catalogue::FileNameOf(request.selectedEntry);
    if (fileName.isEmpty()) {
        showMessage(kNoGameSelectedText);
        return;
    }
    const QString imagePath =
        ShortName(common::pathInFolder(request.programFolder, fileName), showMessage);
    const LaunchCommand command = buildLaunchCommand(request.options, imagePath);
    if (button != Qt::LeftButton) {
        showMessage(command.text());
        return;
    }
    const QString failure = startDetached(command.words());
    if (!failure.isEmpty())
        showMessage(failure);
}

} // namespace launch
