#include "ui/BackgroundLaunch.h"

#include "catalogue/DetachedThreads.h"
#include "common/FileUrl.h"
#include "launch/Messages.h"
#include "ui/MessageBox.h"

#include <QFile>
#include <QTimer>
#include <QWidget>

#include <future>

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
    // Another thread would only wait behind the first, on the same folder.
    if (running_) {
        if (!answerWait_->isActive())
            sayNotAnswering();
        return;
    }
    running_ = true;
    folderShown_ = QFile::decodeName(common::absolutePath(request.programFolder));
    // `this` is only reached on the window's thread, in work that runs only while this
    // object, a child of the window, exists.
    const bool detached = catalogue::startDetached([this, work = work_, send = post_.sender(),
                                                    showMessage = showAndWait(), button, request] {
        const std::optional<launch::SpawnedProgram> spawned = work(button, request, showMessage);
        send([this, spawned] { finish(spawned); });
    });
    if (detached) {
        answerWait_->start();
        return;
    }
    // Out of threads: the launch waits here rather than not at all, and the window with it.
    finish(work_(button, request, [this](const QString& text) { showMessageBox(window_, text); }));
}

// Shows each message on the window's thread and returns once it is dismissed. Should the
// window go first, the message is dropped with its promise, and the launch goes on at once.
// While the user reads it, the launch waits on the user, not on the folder.
launch::ShowMessage BackgroundLaunch::showAndWait() const {
    return [this, send = post_.sender()](const QString& text) {
        auto dismissed = std::make_shared<std::promise<void>>();
        std::future<void> done = dismissed->get_future();
        send([this, text, dismissed] {
            answerWait_->stop();
            showMessageBox(window_, text);
            answerWait_->start();
            dismissed->set_value();
        });
        done.wait();
    };
}

void BackgroundLaunch::sayNotAnswering() {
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
