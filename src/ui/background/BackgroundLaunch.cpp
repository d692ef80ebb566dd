#include "ui/background/BackgroundLaunch.h"

#include "common/BackgroundThreads.h"
#include "common/FileUrl.h"
#include "launch/Messages.h"
#include "ui/window/MessageDialog.h"

#include <QFile>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

// How long a launch may wait on the folder before the window says it is not answering: far
// longer than a sleeping disk or a share takes to wake.
constexpr int kAnswerWaitMilliseconds = 4000;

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

BackgroundLaunch::BackgroundLaunch(QWidget* window, Work work)
    : QObject(window), window_(window), work_(work ? std::move(work) : Work(launchWith)),
      post_(this), answerWait_(new QTimer(this)) {
    answerWait_->setSingleShot(true);
    answerWait_->setInterval(kAnswerWaitMilliseconds);
    connect(answerWait_, &QTimer::timeout, this, &BackgroundLaunch::sayNotAnswering);
}

void BackgroundLaunch::start(Qt::MouseButton button, const launch::LaunchRequest& request) {
    runJob(request.programFolder, [work = work_, button, request](const launch::ShowMessage& show) {
        return work(button, request, show);
    });
}

void BackgroundLaunch::saveOptions(const settings::OptionValues& options, const QString& message) {
    runJob({}, [options, message](const launch::ShowMessage& showMessage) {
        try {
            settings::SaveOptions(*settings::openOptionStore(), options);
        } catch (...) {
            // Out of memory: not saved, as a failed write is not either.
        }
        showMessage(message);
        return std::optional<launch::SpawnedProgram>();
    });
}

void BackgroundLaunch::runJob(const QString& folder, const Job& job) {
    // Another thread would only wait behind the first, on the same store and folder.
    if (running_) {
        if (!answerWait_->isActive())
            sayNotAnswering();
        return;
    }
    running_ = true;
    folderShown_ = folder.isEmpty() ? QString() : QFile::decodeName(common::absolutePath(folder));
    // `this` is only reached on the window's thread, in work that runs only while this
    // object, a child of the window, exists.
    // The message callback is made here, so the launch's thread never calls into this object.
    const ResultsToWindow::Send send = post_.sender();
    const bool started = common::startWaitedFor([this, send, show = showAndWait(send), job] {
        const std::optional<launch::SpawnedProgram> spawned = job(show);
        send([this, spawned] { finish(spawned); });
    });
    if (started) {
        answerWait_->start();
        return;
    }
    // Out of threads: the launch waits here rather than not at all, and the window with it.
    finish(job([this](const QString& text) { showMessageBox(window_, text); }));
}

// Shows each message on the window's thread and returns once it is dismissed, or at once
// when the window is gone or the program is ending (see common::waitForAnswer). While the
// user reads it, the launch waits on the user, not on the folder.
launch::ShowMessage BackgroundLaunch::showAndWait(const ResultsToWindow::Send& send) const {
    return [this, send](const QString& text) {
        common::waitForAnswer([&](std::shared_ptr<common::Answer> answer) {
            send([this, text, answer] {
                answerWait_->stop();
                showMessageBox(window_, text);
                answerWait_->start();
            });
        });
    };
}

// A save alone, of a press during a read, waits on no folder of images.
void BackgroundLaunch::sayNotAnswering() {
    if (!folderShown_.isEmpty())
        showMessageBox(window_, launch::folderNotAnsweringText(folderShown_));
}

void BackgroundLaunch::finish(const std::optional<launch::SpawnedProgram>& spawned) {
    running_ = false;
    answerWait_->stop();
    if (spawned)
        emit started(launch::StartedProgram::watch(*spawned));
    emit finished();
}

} // namespace ui
