#include "Launch.h"

#include "Application.h"
#include "GameEntry.h"
#include "LaunchCommand.h"
#include "ShortName.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The program as PATH finds it (or as given, when it names a file); empty when there is
// none. QProcess cannot be relied on to report a program it did not find: it may report a
// start all the same.
QString ResolveProgram(const QString& program) {
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable() ? program : QString();
    }
    return QStandardPaths::findExecutable(program);
}

} // namespace

QString StartDetached(const QStringList& words) {
    if (words.isEmpty())
        return kEmptyCommandText;
    QProcess process;
    process.setProgram(ResolveProgram(words.first()));
    process.setArguments(words.mid(1));
    if (process.program().isEmpty() || !process.startDetached())
        return CouldNotStartText(words.first());
    return {};
}

void Launch(Qt::MouseButton button, const LaunchRequest& request, QSettings& store,
            const ShowMessage& showMessage) {
    SaveOptions(store, request.options);
    const QString fileName = FileNameOf(request.selectedEntry);
    if (fileName.isEmpty()) {
        showMessage(kNoGameSelectedText);
        return;
    }
    const QString imagePath = ShortName(PathInFolder(request.programFolder, fileName), showMessage);
    const LaunchCommand command = BuildLaunchCommand(request.options, imagePath);
    if (button != Qt::LeftButton) {
        showMessage(command.text());
        return;
    }
    const QString failure = StartDetached(command.words());
    if (!failure.isEmpty())
        showMessage(failure);
}
