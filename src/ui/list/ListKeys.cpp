/*
 * Turns key events on the watched widgets into play and command-line signals. actionOf maps a
 * press to an action, and eventFilter emits only on a first press as HeldKeys judges it. Releases
 * and focus changes keep HeldKeys' record current.
 */
#include "ui/list/ListKeys.h"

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
        // Only Shift alone counts: a plain F10 or Ctrl+Shift+F10 gives None and passes on.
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
        if (keys_.isFirstPress(press))
            emit action == Action::Play ? playPressed() : commandLinePressed();
        // A repeat of a held key is consumed too, so the widget never sees these keys.
        return true;
    }
    case QEvent::KeyRelease:
        keys_.noteRelease(static_cast<const QKeyEvent&>(*event));
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        keys_.forget();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
