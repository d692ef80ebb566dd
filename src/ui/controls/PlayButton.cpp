/*
 * Reports each mouse press on the Play button, and an assistive press as a queued left press,
 * through the one mouseDown signal.
 */
#include "ui/controls/PlayButton.h"

#include "ui/access/PlayButtonAccessibility.h"

#include <QMouseEvent>

namespace ui {

PlayButton::PlayButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    readPlayButtonAsPressable();
}

void PlayButton::pressByAssistiveTechnology() {
    QMetaObject::invokeMethod(
        this, [this] { emit mouseDown(Qt::LeftButton); }, Qt::QueuedConnection);
}

void PlayButton::mousePressEvent(QMouseEvent* event) {
    // Any button, not only the left, is passed on.
    emit mouseDown(event->button());
}

} // namespace ui
