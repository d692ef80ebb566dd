#include "ui/LookWait.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace ui {

namespace {

// How often the window looks whether the look has answered.
constexpr int kPollInterval = 20; // ms

} // namespace

bool waitForLook(const std::function<bool()>& answered, const QString& shown) {
    QProgressDialog window(QApplication::translate("LookWait", "Opening %1…").arg(shown),
                           QApplication::translate("LookWait", "Cancel"), 0, 0);
    window.setWindowTitle(QApplication::applicationName());
    window.setMinimumDuration(0);
    // Not the program's last window: closing it must not end the run that follows.
    window.setAttribute(Qt::WA_QuitOnClose, false);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (answered())
            loop.quit();
    });
    QObject::connect(&window, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    poll.start(kPollInterval);
    window.show();
    loop.exec();
    return answered();
}

} // namespace ui
