#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>

// The windows of a folder's arrival: the folder chooser, answered as a user would, and the
// window that says a folder is being opened.

// Answers the folder chooser once it is up: with FOLDER, or cancels it when FOLDER is empty.
// Records the folder it started in. ACCEPTED runs once the chooser has taken the folder.
class ChooserAnswer : public QObject {
public:
    explicit ChooserAnswer(const QString& folder, std::function<void()> accepted = {})
        : folder_(folder), accepted_(std::move(accepted)) {
        connect(&timer_, &QTimer::timeout, this, &ChooserAnswer::answer);
        timer_.start(10);
    }

    QString startFolder;

private:
    // The folder is gone into first and taken a step later, as a user does: the chooser
    // has looked at it by then, and looks at nothing more.
    void answer() {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr || chooser == answered_)
            return; // none, or one still going that has its answer
        if (startFolder.isEmpty())
            startFolder = chooser->directory().path();
        if (folder_.isEmpty()) {
            answered_ = chooser;
            chooser->reject();
        } else if (chooser->directory().path() != folder_) {
            chooser->setDirectory(folder_);
        } else {
            answered_ = chooser;
            QMetaObject::invokeMethod(chooser, "accept");
            if (accepted_)
                accepted_();
        }
    }

    QString folder_;
    std::function<void()> accepted_;
    QPointer<QFileDialog> answered_;
    QTimer timer_;
};

// The window that says a folder is being opened, once it is up.
inline QProgressDialog* openingWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* wait = qobject_cast<QProgressDialog*>(window); wait && wait->isVisible())
            return wait;
    }
    return nullptr;
}

inline void pressCancel(QProgressDialog* wait) {
    wait->findChild<QPushButton*>()->click();
}
