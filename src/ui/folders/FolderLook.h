#pragma once

#include "ui/background/ResultsToWindow.h"
#include "ui/folders/FolderOpening.h"

#include <QByteArray>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace ui {

// The one look at what names a folder to show, for every way a folder arrives: the command
// line (the desktop's "Open With" comes that way too), the folder remembered, the folder
// chooser, Ctrl+O and a drop. On a share that hangs, stat and realpath may never return, so
// the look runs on a reading thread of its own, left behind when it hangs (see
// common::startDetached); whoever started it only hears the answer (OpeningWait shows the wait).
// A handle: its copies share the one look.
class FolderLook {
public:
    // Looks at PATH (a folder or an image in one, in bytes; a relative one is taken from the
    // working folder) for a window whose About box offers GUIDE.
    static FolderLook atPath(const QByteArray& path, const QUrl& guide);
    // Looks at the folder remembered last (see settings::rememberedFolder), which is read on
    // the look's thread too: it lies beside the store, which may hang. Where none is
    // remembered, the opening names no folder and no error.
    static FolderLook atRememberedFolder(const QUrl& guide);

    // Runs LOOK on a thread of its own; where no thread can be had, the answer is NO_THREAD.
    FolderLook(std::function<FolderOpening()> look, FolderOpening noThread);

    // Whether the look has answered, waiting up to WITHIN for it: only where no window is yet.
    bool answered(std::chrono::milliseconds within = {}) const;
    // The answer; waits for it where it has not come yet.
    const FolderOpening& opening() const;
    // Runs WORK through SEND (on the thread it posts to) once the look has answered. One
    // such call at a time: a later one takes the place of one still waiting.
    void whenAnswered(const ResultsToWindow::Send& send, std::function<void()> work) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace ui
