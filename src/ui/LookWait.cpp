#include "ui/LookWait.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace ui {

LookWait::LookWait(const FolderLook& look, const QString& shown, std::chrono::milliseconds quiet,
                   QWidget* owner)
    : QObject(owner), look_(look), shown_(shown), owner_(owner), post_(this) {
    look_.whenAnswered(post_.sender(), [this] { finish(); });
    QTimer::singleShot(quiet, this, &LookWait::showWindow);
}

LookWait::~LookWait() {
    delete window_;
}

void LookWait::showWindow() {
    if (over_)
        return;
    window_ =
        new QProgressDialog(shown_, QApplication::translate("LookWait", "Cancel"), 0, 0, owner_);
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

void LookWait::finish() {
    if (std::exchange(over_, true))
        return;
    delete window_;
    emit answered(look_.opening());
}

QString openingText(const QString& path) {
    return QApplication::translate("LookWait", "Opening %1…").arg(path);
}

QString openingLastFolderText() {
    return QApplication::translate("LookWait", "Opening the folder you had open last…");
}

std::optional<FolderOpening> waitForLook(const FolderLook& look, const QString& shown,
                                         std::chrono::milliseconds quiet) {
    const LookWait wait(look, shown, quiet, nullptr);
    std::optional<FolderOpening> opening;
    QEventLoop loop;
    QObject::connect(&wait, &LookWait::answered, &loop, [&](const FolderOpening& answer) {
        opening = answer;
        loop.quit();
    });
    QObject::connect(&wait, &LookWait::cancelled, &loop, &QEventLoop::quit);
    loop.exec();
    return opening;
}

} // namespace ui
