/*
 * Finds the folder to show at start: first a look at the remembered folder, waited on with the
 * event loop running, then the folder chooser, asked again until a chosen folder opens without
 * error or the chooser is cancelled.
 */
#include "ui/folders/PlayersFolder.h"

#include "ui/folders/FolderChooser.h"
#include "ui/folders/FolderLook.h"
#include "ui/folders/OpeningWait.h"
#include "ui/window/MessageDialog.h"

#include <QFile>

namespace ui {

namespace {

std::optional<FolderOpening> askForFolder(const QUrl& guide) {
    for (;;) {
        const QByteArray chosen = chooseImageFolder(nullptr);
        if (chosen.isEmpty())
            return std::nullopt;
        const std::optional<FolderOpening> opening = waitForLook(
            FolderLook::atPath(chosen, guide), openingText(QFile::decodeName(chosen)), kQuietLook);
        if (opening && opening->error.isEmpty())
            return opening;
        // An error is shown before the chooser returns; a look given up on returns to it silently.
        if (opening)
            showMessageBox(nullptr, opening->error);
    }
}

} // namespace

std::optional<FolderOpening> findPlayersFolder(const QUrl& guide) {
    const std::optional<FolderOpening> last =
        waitForLook(FolderLook::atRememberedFolder(guide), openingLastFolderText(), kQuietLook);
    // An answer with an empty folder, or none at all, falls through to the chooser.
    if (last && !last->folder.isEmpty())
        return last;
    return askForFolder(guide);
}

} // namespace ui
