#include "ui/BackgroundLaunch.h"

#include "ui/LaunchThreads.h"
#include "ui/MessageBox.h"

#include <QWidget>

namespace ui {

namespace {

// Shows each message on the window's thread and returns once it is dismissed. Should the
// window go first, or the program end, the message is dropped and the launch goes on at once.
launch::ShowMessage showAndWait(const ResultPost::Send& send, QWidget* window) {
    return [send, window](const QString& text) {
        launchThreads::showAndWait(send, [window, text] { showMessageBox(window, text); });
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
    runJob([button, request](const launch::ShowMessage& showMessage) {
        return launchWith(button, request, showMessage);
    });
}

void BackgroundLaunch::saveOptions(const settings::OptionValues& options, const QString& message) {
    runJob([options, message](const launch::ShowMessage& showMessage) {
        try {
            settings::SaveOptions(*settings::openOptionStore(), options);
        } catch (...) {
            // Out of memory: not saved, as a failed write is not either.
        }
        showMessage(message);
        return std::optional<launch::SpawnedProgram>();
    });
}

void BackgroundLaunch::runJob(const Job& job) {
    // `this` and `window_` are only reached on the window's thread, in work that runs only
    // while this object, a child of the window, exists.
    const bool started = launchThreads::start([this, send = post_.sender(), window = window_, job] {
        const std::optional<launch::SpawnedProgram> spawned = job(showAndWait(send, window));
        send([this, spawned] { finish(spawned); });
    });
    if (!started) // out of threads: the launch waits here rather than not at all
        finish(job([this](const QString& text) { showMessageBox(window_, text); }));
}

void BackgroundLaunch::finish(const std::optional<launch::SpawnedProgram>& spawned) {
    if (spawned)
        emit started(launch::StartedProgram::watch(*spawned));
    emit finished();
}

} // namespace ui
