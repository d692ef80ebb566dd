#include "catalogue/GameList.h"

#include "catalogue/FolderListing.h"
#include "catalogue/FolderRead.h"
#include "catalogue/GameSort.h"
#include "common/FileSystemKind.h"

namespace catalogue {

GameListRead readGameList(const QString& folder, std::shared_ptr<ReadProgress> progress,
                          TitleReader readTitle, std::chrono::milliseconds stuckWait) {
    // No folder at all (the program's own could not be found): nothing to list, and
    // nothing to say beyond what was said of the program folder.
    if (folder.isEmpty())
        return {};
    try {
        GameListRead result;
        {
            ImageFolder images(folder);
            std::optional<ImageNames> names = images.listImages();
            if (!names)
                return {{}, false, images.error()};
            progress->images = names->size();
            progress->listed = true;
            const bool opensNeverWait = common::opensNeverWait(images.fd());
            result = FolderRead(images.fd(), std::move(*names), opensNeverWait, std::move(progress),
                                std::move(readTitle))
                         .read(stuckWait);
        } // the listing goes before the sort, and the folder is closed on this thread
        sortGameEntries(result.entries);
        return result;
    } catch (...) {
        // Out of memory while listing or sorting: nothing to show, and the window says so.
        return {{}, false};
    }
}

} // namespace catalogue
