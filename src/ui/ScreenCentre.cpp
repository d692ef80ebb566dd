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

// Whether the frame around the window is known: while the window manager takes the window
// over, Qt may tell a frame smaller than the window.
bool isFramed(const QWidget* window) {
    const QSize frame = window->frameGeometry().size();
    return frame != window->size() && frame.width() >= window->width() &&
           frame.height() >= window->height();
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
        } else if ((event->type() == QEvent::Paint || event->type() == QEvent::Move) &&
                   waitingForFrame_ && isFramed(window)) {
            // Qt learns the frame when the window is first drawn framed, which moves no
            // part of it that Qt sees. Once only: a later move is the user's.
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
