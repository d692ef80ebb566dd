#include "ui/background/ResultsToWindow.h"

#include <QObject>

#include <mutex>

namespace ui {

// The receiver is only posted to while the lock is held, and cleared under it before the
// receiver goes; Qt drops the events still queued for an object that is deleted.
struct ResultsToWindow::Box {
    std::mutex mutex;
    QObject* receiver;
};

ResultsToWindow::ResultsToWindow(QObject* receiver) : box_(std::make_shared<Box>()) {
    box_->receiver = receiver;
}

ResultsToWindow::~ResultsToWindow() {
    const std::lock_guard lock(box_->mutex);
    box_->receiver = nullptr;
}

ResultsToWindow::Send ResultsToWindow::sender() const {
    return [box = box_](std::function<void()> work) {
        const std::lock_guard lock(box->mutex);
        if (box->receiver)
            QMetaObject::invokeMethod(box->receiver, std::move(work), Qt::QueuedConnection);
    };
}

} // namespace ui
