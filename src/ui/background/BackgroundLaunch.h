#pragma once

#include "launch/Launch.h"
#include "ui/background/ResultsToWindow.h"

#include <QObject>

#include <functional>

class QTimer;

class QWidget;

namespace ui {

// Play's launch on a thread of its own: the options' save, the image's check and the
// program's start reach into the store and the folder of images, which may hang on a share or
// a sleeping device, and the window's thread never waits on a file. Each message is shown on
// the window's thread while the launch waits for it to be dismissed, so messages and the
// start come in the order a launch on the window's thread would give them. One launch at a
// time waits on the folder: a press while it waits starts nothing more, and past a few
// seconds the window says that the folder is not answering (a hung file holds every lookup in
// its folder). A launch goes on when the window closes: the program ends when it is over (see
// common::endProgram).
class BackgroundLaunch : public QObject {
    Q_OBJECT

public:
    // What a launch does, on its thread: launch::Launch on the user's option store.
    using Work = std::function<std::optional<launch::SpawnedProgram>(
        Qt::MouseButton, const launch::LaunchRequest&, const launch::ShowMessage&)>;

    explicit BackgroundLaunch(QWidget* window, Work work = {});

    void start(Qt::MouseButton button, const launch::LaunchRequest& request);
    // Saves the options, as every press on Play does, then shows message: a press that can
    // start nothing.
    void saveOptions(const settings::OptionValues& options, const QString& message);

signals:
    // The program started, watched from the window's thread.
    void started(launch::StartedProgram* program);
    // The launch is over, whatever it did.
    void finished();

private:
    // What a press does on the launch thread: given how to show a message, it gives the
    // program it started.
    using Job = std::function<std::optional<launch::SpawnedProgram>(const launch::ShowMessage&)>;
    // FOLDER is the one the job waits on, named should it not answer.
    void runJob(const QString& folder, const Job& job);
    void finish(const std::optional<launch::SpawnedProgram>& spawned);
    launch::ShowMessage showAndWait(const ResultsToWindow::Send& send) const;
    void sayNotAnswering();

    QWidget* window_;
    Work work_;
    ResultsToWindow post_;
    bool running_ = false;
    QTimer* answerWait_;  // runs while the launch waits on the folder, not on the user
    QString folderShown_; // the folder the running launch waits on
};

} // namespace ui
