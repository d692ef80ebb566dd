#include "ui/folders/OpeningWait.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace ui {

OpeningWait::OpeningWait(const FolderLook& look, const QString& shown,
                         std::chrono::milliseconds quiet, QWidget* owner)
    : QObject(owner), look_(look), shown_(shown), owner_(owner), post_(this) {
    look_.whenAnswered(post_.sender(), [this] { finish(); });
    QTimer::singleShot(quiet, this, &OpeningWait::showWindow);
}

OpeningWait::~OpeningWait() {
    delete window_;
}

void OpeningWait::showWindow() {
    if (over_)
        return;
    window_ =
        new QProgressDialog(shown_, QApplication::translate("OpeningWait", "Cancel"), 0, 0, owner_);
    window_->setWindowTitle(QApplication::applicationName());
    // Shown here, not by the dialog's own timer, which would show it again later.
    window_->setMinimumDuration(0);
    // Not the program's last window: closing it must not end the run that follows.
    window_->setAttribute(Qt::WA_QuitOnClose, false);
    // Cancel, or the window closed: it hides itself, and goes with this.
    connect(window_, &QProgressDialog::canceled, this, [this] {
        over_ = true;
        emit cancelled();
    });
    window_->show();
}

void OpeningWait::finish() {
    if (std::exchange(over_, true))
        return;
    delete window_;
    emit answered(look_.opening());
}

QString openingText(const QString& path) {
    return QApplication::translate("OpeningWait", "Opening %1…").arg(path);
}

QString openingLastFolderText() {
    return QApplication::translate("OpeningWait", "Opening the folder you had open last…");
}

std::optional<FolderOpening> waitForLook(const FolderLook& look, const QString& shown,
                                         std::chrono::milliseconds quiet) {
    const OpeningWait wait(look, shown, quiet, nullptr);
    std::optional<FolderOpening> opening;
    QEventLoop loop;
    QObject::connect(&wait, &OpeningWait::answered, &loop, [&](const FolderOpening& answer) {
        opening = answer;
        loop.quit();
    });
    QObject::connect(&wait, &OpeningWait::cancelled, &loop, &QEventLoop::quit);
    loop.exec();
    return opening;
}

} // namespace ui
