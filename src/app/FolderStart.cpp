#include "app/FolderStart.h"

#include "app/WindowStart.h"
#include "app/WindowlessApplication.h"
#include "common/Guide.h"
#include "ui/background/RunUntilClosed.h"
#include "ui/folders/FolderLook.h"
#include "ui/folders/FolderOpening.h"
#include "ui/folders/OpeningWait.h"

#include <QFile>

#include <optional>

int showFolder(int& argc, char** argv, const QByteArray& path) {
    // Before the folder of images may become the working folder (see usableFolder).
    const QUrl guide = common::programGuideUrl();
    std::optional<ui::FolderLook> look;
    bool quick = false;
    {
        const WindowlessApplication texts(argc, argv); // a refusal is said in the player's language
        look = ui::FolderLook::atPath(path, guide);
        quick = look->answered(ui::kQuietLook);
    }
    std::unique_ptr<QApplication> app;
    std::optional<ui::FolderOpening> opening;
    // A look that answers at once shows no window of its own, and a terminal waits.
    if (!quick && hasDisplay()) {
        app = startApplication(argc, argv, 1);
        opening = ui::waitForLook(*look, ui::openingText(QFile::decodeName(path)), {});
        if (!opening)
            return ui::endRun(0);
    } else {
        opening = look->opening();
    }
    if (!opening->error.isEmpty())
        return refuse(argc, argv, opening->error, app);
    if (!app)
        app = startApplication(argc, argv, 1);
    return showOpening(*opening);
}
