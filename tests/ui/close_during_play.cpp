// The launcher on FOLDER, run as main runs it, that presses Play on the first game once the
// list is in and closes its window 100 ms later, while the launch may still be saving the
// options: a test holds the store's lock, which keeps a save waiting for half a second.
#include "ui/background/RunUntilClosed.h"
#include "ui/window/MainForm.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    ui::MainForm form(QString::fromLocal8Bit(argv[1]));
    QObject::connect(
        &form, &ui::MainForm::gameListReady, &form,
        [&form] {
            form.Command2_MouseDown(Qt::LeftButton);
            QTimer::singleShot(100, &form, &QWidget::close);
        },
        Qt::SingleShotConnection);
    form.showWhenReady();
    return ui::runUntilClosed();
}
