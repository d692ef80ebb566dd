#include "ui/window/HeldKeys.h"

#include <QKeyEvent>

namespace ui {

bool HeldKeys::isFirstPress(const QKeyEvent& press) {
    const int key = press.key();
    // A repeat the platform did not flag comes right after a release of the same key with
    // the same timestamp; a timestamp of 0 says nothing (synthetic events).
    const bool unflaggedRepeat = lastRelease_ && lastRelease_->key == key &&
                                 press.timestamp() != 0 &&
                                 lastRelease_->timestamp == press.timestamp();
    const bool stillHeld = heldKey_ == key;
    lastRelease_.reset();
    heldKey_ = key;
    return !press.isAutoRepeat() && !unflaggedRepeat && !stillHeld;
}

void HeldKeys::noteRelease(const QKeyEvent& release) {
    if (release.isAutoRepeat())
        return;
    if (heldKey_ == release.key())
        heldKey_.reset();
    lastRelease_ = Release{release.key(), release.timestamp()};
}

void HeldKeys::forget() {
    heldKey_.reset();
    lastRelease_.reset();
}

} // namespace ui
