#pragma once

#include "ui/background/ResultsToWindow.h"
#include "ui/folders/FolderLook.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <optional>

class QProgressDialog;
class QWidget;

namespace ui {

// A look that answers within this long shows no window of its own, as a quick read of a
// folder shows no progress.
inline constexpr std::chrono::milliseconds kQuietLook{150};

// Waits for a FolderLook without holding up the thread it runs on, the window's: a look that
// answers within `quiet` shows nothing of its own; one that does not shows a small window
// with `shown` ("Opening …") and Cancel, over OWNER where a window is already up, until the
// look answers or the user gives up on it. Either is said once. The look's answer is
// dropped once this goes.
class OpeningWait : public QObject {
    Q_OBJECT

public:
    OpeningWait(const FolderLook& look, const QString& shown, std::chrono::milliseconds quiet,
                QWidget* owner);
    ~OpeningWait() override;

signals:
    void answered(const ui::FolderOpening& opening);
    void cancelled();

private:
    void showWindow();
    void finish();

    FolderLook look_;
    QString shown_;
    QWidget* owner_;
    QPointer<QProgressDialog> window_;
    bool over_ = false;
    ResultsToWindow post_;
};

// "Opening PATH…", for a look at PATH.
QString openingText(const QString& path);
// For a look at the folder remembered, whose path is not known until the look has read it.
QString openingLastFolderText();

// Before any window: runs the event loop until LOOK answers (its answer) or the user gives up
// on it (nothing). See OpeningWait.
std::optional<FolderOpening> waitForLook(const FolderLook& look, const QString& shown,
                                         std::chrono::milliseconds quiet);

} // namespace ui
