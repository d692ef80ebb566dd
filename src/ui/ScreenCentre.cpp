#include "ui/ScreenCentre.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace ui {

namespace {

void centre(QWidget* window) {
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() -
                     QRect(QPoint(0, 0), window->frameGeometry().size()).center());
}

bool isFramed(const QWidget* window) {
    return window->frameGeometry().size() != window->size();
}

class Centring : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            centre(window);
            waitingForFrame_ = !isFramed(window);
        } else if (event->type() == QEvent::Move && waitingForFrame_ && isFramed(window)) {
            // Once only: a later move is the user's.
            waitingForFrame_ = false;
            centre(window);
        }
        return false;
    }

private:
    bool waitingForFrame_ = false;
};

} // namespace

void keepCentredOnScreen(QWidget* window) {
    window->installEventFilter(new Centring(window));
}

} // namespace ui
