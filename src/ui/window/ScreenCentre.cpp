#include "ui/window/ScreenCentre.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// The frame the window manager draws around the window; none where it has not told yet.
QMargins frameOf(const QWidget* window) {
    const QWindow* native = window->windowHandle();
    return native != nullptr ? native->frameMargins() : QMargins();
}

// Places the client area, where the frame's top left corner would leave it: Qt's own moves of
// a window by its frame go through what it last knew of the frame, which lags behind the
// window manager while it takes the window over.
void centre(QWidget* window) {
    const QScreen* screen = window->screen();
    QWindow* native = window->windowHandle();
    if (screen == nullptr || native == nullptr)
        return;
    const QMargins frame = frameOf(window);
    const QSize whole = window->size().grownBy(frame);
    const QPoint corner =
        screen->availableGeometry().center() - QRect(QPoint(0, 0), whole).center();
    native->setPosition(corner + QPoint(frame.left(), frame.top()));
}

class Centring : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            centre(window);
            waitingForFrame_ = frameOf(window).isNull();
        } else if ((event->type() == QEvent::Paint || event->type() == QEvent::Move) &&
                   waitingForFrame_ && !frameOf(window).isNull()) {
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
