/*
 * Opens the player's folder for an installed copy: the guide's URL is taken before the application
 * starts, and ui::findPlayersFolder decides which folder the window then shows.
 */
#include "app/PlayersFolderStart.h"

#include "app/WindowStart.h"
#include "common/Guide.h"
#include "ui/folders/FolderOpening.h"
#include "ui/folders/PlayersFolder.h"

#include <optional>

int showPlayersFolder(int& argc, char** argv) {
    const QUrl guide = common::programGuideUrl();
    const auto app = startApplication(argc, argv, 1);
    const std::optional<ui::FolderOpening> opening = ui::findPlayersFolder(guide);
    if (!opening)
        return 0; // cancelled: nothing to show, and nothing went wrong
    return showOpening(*opening);
}
