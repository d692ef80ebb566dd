#pragma once

#include "launch/Launch.h"
#include "ui/ResultPost.h"

#include <QObject>

#include <functional>

class QWidget;

namespace ui {

// Play's launch on a thread of its own: the options' save, the image's check and the
// program's start reach into the store and the folder of images, which may hang on a share or
// a sleeping device, and the window's thread never waits on a file. Each message is shown on
// the window's thread while the launch waits for it to be dismissed, so messages and the
// start come in the order a launch on the window's thread would give them. A launch goes on
// when the window closes: the program ends when it is over (see launchThreads::finish).
class BackgroundLaunch : public QObject {
    Q_OBJECT

public:
    explicit BackgroundLaunch(QWidget* window);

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
    void runJob(const Job& job);
    void finish(const std::optional<launch::SpawnedProgram>& spawned);

    QWidget* window_;
    ResultPost post_;
};

} // namespace ui
