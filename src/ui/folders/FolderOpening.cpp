#include "ui/folders/FolderOpening.h"

#include "common/BackgroundThreads.h"
#include "settings/RememberedFolder.h"

namespace ui {

void rememberShown(const FolderOpening& opening) {
    // Written beside the store, which may hang like any folder: on a thread of its own, which
    // the program's end waits for as for a launch. A folder not remembered is asked for again
    // at the next start; nothing else is lost.
    const auto remember = [folder = opening.folder] { settings::rememberFolder(folder); };
    if (!common::startWaitedFor(remember))
        remember();
}

} // namespace ui
