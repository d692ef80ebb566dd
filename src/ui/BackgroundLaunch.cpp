#include "ui/BackgroundLaunch.h"

#include "common/DetachedThreads.h"
#include "ui/MessageBox.h"

#include <QWidget>

#include <future>

namespace ui {

namespace {

// Shows each message on the window's thread and returns once it is dismissed. Should the
// window go first, the message is dropped with its promise, and the launch goes on at once.
launch::ShowMessage showAndWait(const ResultPost::Send& send, QWidget* window) {
    return [send, window](const QString& text) {
        auto dismissed = std::make_shared<std::promise<void>>();
        std::future<void> done = dismissed->get_future();
        send([window, text, dismissed] {
            showMessageBox(window, text);
            dismissed->set_value();
        });
        done.wait();
    };
}

std::optional<launch::SpawnedProgram> launchWith(Qt::MouseButton button,
                                                 const launch::LaunchRequest& request,
                                                 const launch::ShowMessage& showMessage) {
    try {
        const auto store = settings::openOptionStore();
        return launch::Launch(button, request, *store, showMessage);
    } catch (...) {
        return std::nullopt; // out of memory: nothing was started
    }
}

} // namespace

BackgroundLaunch::BackgroundLaunch(QWidget* window)
    : QObject(window), window_(window), post_(this) {}

void BackgroundLaunch::start(Qt::MouseButton button, const launch::LaunchRequest& request) {
    // `window_` is only reached on the window's thread, in work that runs only while this
    // object, a child of the window, exists.
    const bool detached =
        common::startDetached([this, send = post_.sender(), window = window_, button, request] {
            const std::optional<launch::SpawnedProgram> spawned =
                launchWith(button, request, showAndWait(send, window));
            send([this, spawned] { finish(spawned); });
        });
    if (!detached) // out of threads: the launch waits here rather than not at all
        finish(launchWith(button, request,
                          [this](const QString& text) { showMessageBox(window_, text); }));
}

void BackgroundLaunch::finish(const std::optional<launch::SpawnedProgram>& spawned) {
    if (spawned)
        emit started(launch::StartedProgram::watch(*spawned));
    emit finished();
}

} // namespace ui
