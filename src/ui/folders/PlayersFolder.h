#pragma once

#include "ui/folders/FolderOpening.h"

#include <QUrl>

#include <optional>

namespace ui {

// The folder an installed launcher started without one shows: the one it showed last, while
// that can still be shown (one gone, closed to the user, or given up on while it did not
// answer is asked for anew), else one asked for with the folder chooser until one that can
// be shown is chosen. Nothing when the user cancels the chooser. For the start, before any
// window: the event loop runs while a look waits (see OpeningWait).
std::optional<FolderOpening> findPlayersFolder(const QUrl& guide);

} // namespace ui
