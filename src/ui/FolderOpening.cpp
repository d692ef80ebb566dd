#include "ui/FolderOpening.h"

#include "catalogue/StartTarget.h"
#include "common/BackgroundThreads.h"
#include "common/PathNames.h"
#include "common/ProgramFolder.h"
#include "launch/Messages.h"
#include "settings/RememberedFolder.h"

#include <QFile>

namespace ui {

FolderOpening openFolderOf(const QByteArray& path, const QUrl& guide) {
    const catalogue::StartTarget target = catalogue::startTargetOf(path);
    if (!target.error.isEmpty())
        return {{}, {}, target.error};
    const QString folder = common::usableFolder(target.folder);
    if (folder.isEmpty())
        return {{}, {}, launch::folderNotUsableText(QFile::decodeName(target.folder))};
    return {target.folder,
            {folder, guide, target.imageName,
             common::shownFolderName(QFile::decodeName(target.folder))},
            {}};
}

void rememberShown(const FolderOpening& opening) {
    // Written beside the store, which may hang like any folder: on a thread of its own, which
    // the program's end waits for as for a launch. A folder not remembered is asked for again
    // at the next start; nothing else is lost.
    const auto remember = [folder = opening.folder] { settings::rememberFolder(folder); };
    if (!common::startWaitedFor(remember))
        remember();
}

} // namespace ui
