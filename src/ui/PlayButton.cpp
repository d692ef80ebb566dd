#include "ui/PlayButton.h"

#include <QMouseEvent>

namespace ui {

PlayButton::PlayButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void PlayButton::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    emit mouseDown(event->button());
}

} // namespace ui
