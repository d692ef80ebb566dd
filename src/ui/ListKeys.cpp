/*
 * Maps key presses in the widgets it watches to two signals: Return or Enter to playPressed, and
 * Menu or Shift+F10 to commandLinePressed. It swallows every mapped press, but only one that
 * isFirstPress accepts emits a signal. Releases pass through noteRelease, which keeps heldKey_ and
 * lastRelease_ up to date for the next press, and a focus change clears both.
 */
#include "ui/ListKeys.h"

#include <QKeyEvent>

namespace ui {

ListKeys::ListKeys(QObject* parent) : QObject(parent) {}

ListKeys::Action ListKeys::actionOf(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Action::Play;
    case Qt::Key_Menu:
        return Action::CommandLine;
    case Qt::Key_F10:
        // Only Shift on its own counts: with Ctrl or Alt also held, the modifiers are not equal to
        // ShiftModifier and the key passes on.
        return key.modifiers() == Qt::ShiftModifier ? Action::CommandLine : Action::None;
    default:
        return Action::None;
    }
}

bool ListKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& press = static_cast<const QKeyEvent&>(*event);
        const Action action = actionOf(press);
        if (action == Action::None)
            break;
        if (isFirstPress(press))
            emit action == Action::Play ? playPressed() : commandLinePressed();
        // Mapped presses are consumed even when they emit nothing, so a repeat never reaches the
        // watched widget's own key handling.
        return true;
    }
    case QEvent::KeyRelease:
        noteRelease(static_cast<const QKeyEvent&>(*event));
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        heldKey_.reset();
        lastRelease_.reset();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool ListKeys::isFirstPress(const QKeyEvent& press) {
    const int key = press.key();
    // A repeat the platform did not flag comes right after a release of the same key with
    // the same timestamp; a timestamp of 0 says nothing (synthetic events).
    const bool unflaggedRepeat = lastRelease_ && lastRelease_->key == key &&
                                 press.timestamp() != 0 &&
                                 lastRelease_->timestamp == press.timestamp();
    // After a lost release heldKey_ still holds the key, so the next press of it counts as held
    // and emits nothing.
    const bool stillHeld = heldKey_ == key;
    // A release counts only against the press that directly follows it.
    lastRelease_.reset();
    heldKey_ = key;
    return !press.isAutoRepeat() && !unflaggedRepeat && !stillHeld;
}

void ListKeys::noteRelease(const QKeyEvent& release) {
    // Flagged repeat releases come while the key is still down, so they must not clear heldKey_.
    if (release.isAutoRepeat())
        return;
    if (heldKey_ == release.key())
        heldKey_.reset();
    lastRelease_ = Release{release.key(), release.timestamp()};
}

} // namespace ui
