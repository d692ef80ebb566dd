/*
 * A push button that reports each mouse press, of any button, and never takes focus.
 */
#include "ui/PlayButton.h"

#include <QMouseEvent>

namespace ui {

PlayButton::PlayButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
}

void PlayButton::mousePressEvent(QMouseEvent* event) {
    // The base handler is skipped, so the button is never set down and gives no click.
    emit mouseDown(event->button());
}

} // namespace ui
