/*
 * Runs one folder look on a detached reading thread and lets callers poll it, block on it, or be
 * called back with its answer. Every FolderLook copy and the thread share one State, where a mutex
 * guards the answer and at most one waiting callback. State::answer stores the answer, wakes the
 * waiters, then runs that callback outside the lock.
 */
#include "ui/folders/FolderLook.h"

#include "catalogue/StartTarget.h"
#include "common/BackgroundThreads.h"
#include "common/PathNames.h"
#include "common/ProgramFolder.h"
#include "launch/Messages.h"
#include "settings/RememberedFolder.h"

#include <QFile>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace ui {

namespace {

// A start-target error is passed on as is; a folder that usableFolder rejects gives the not-usable
// text; otherwise the opening carries the target's own folder and a view of the usable one.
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

} // namespace

// Shared by the look's thread and every copy of the handle.
struct FolderLook::State {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<FolderOpening> opening; // guarded by mutex, as is the one below
    std::function<void()> tellAnswered;

    void answer(FolderOpening answer) {
        std::function<void()> tell;
        {
            const std::lock_guard lock(mutex);
            opening = std::move(answer);
            // The callback is taken under the same lock that stores the answer, so whenAnswered
            // either sees the answer or leaves its callback here, and never misses both.
            tell = std::exchange(tellAnswered, {});
        }
        answered.notify_all();
        if (tell)
            tell();
    }
};

FolderLook FolderLook::atPath(const QByteArray& path, const QUrl& guide) {
    // With no thread, the path itself is named as not usable.
    return FolderLook([path, guide] { return openFolderOf(path, guide); },
                      {{}, {}, launch::folderNotUsableText(QFile::decodeName(path))});
}

FolderLook FolderLook::atRememberedFolder(const QUrl& guide) {
    return FolderLook(
        [guide]() -> FolderOpening {
            const QByteArray remembered = settings::rememberedFolder();
            return remembered.isEmpty() ? FolderOpening{} : openFolderOf(remembered, guide);
        },
        {});
}

FolderLook::FolderLook(std::function<FolderOpening()> look, FolderOpening noThread)
    : state_(std::make_shared<State>()) {
    const bool started =
        common::startDetachedRead([state = state_, look = std::move(look), noThread] {
            // Starting from noThread means a look that throws answers the same as when no thread
            // could be had.
            FolderOpening answer = noThread;
            try {
                answer = look();
            } catch (...) {
                // Out of memory: said as when no thread could be had.
            }
            state->answer(std::move(answer));
        });
    if (!started)
        state_->answer(std::move(noThread));
}

bool FolderLook::answered(std::chrono::milliseconds within) const {
    std::unique_lock lock(state_->mutex);
    // With the default zero, this only checks whether the answer is in, without waiting.
    return state_->answered.wait_for(lock, within, [this] { return state_->opening.has_value(); });
}

const FolderOpening& FolderLook::opening() const {
    std::unique_lock lock(state_->mutex);
    state_->answered.wait(lock, [this] { return state_->opening.has_value(); });
    return *state_->opening;
}

void FolderLook::whenAnswered(const ResultsToWindow::Send& send, std::function<void()> work) const {
    std::unique_lock lock(state_->mutex);
    if (!state_->opening) {
        state_->tellAnswered = [send, work = std::move(work)] { send(work); };
        return;
    }
    lock.unlock();
    // The answer is already in, so the work is posted at once.
    send(std::move(work));
}

} // namespace ui
