#include "Launch.h"

#include "Application.h"
#include "GameEntry.h"
#include "LaunchCommand.h"
#include "ShortName.h"

#include <QProcess>

QString StartDetached(const QStringList& words) {
    if (words.isEmpty())
        return kEmptyCommandText;
    QProcess process;
    process.setProgram(words.first());
    process.setArguments(words.mid(1));
    return process.startDetached() ? QString() : CouldNotStartText(words.first());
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
