// Draws the main window on a folder of images into a PNG, for the README, in the desktop's
// language as the program shows it:
//   tebrix_screenshot FOLDER OUTPUT.png
#include "app/Translations.h"
#include "ui/window/AppIcon.h"
#include "ui/window/MainForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QPixmap>

using namespace ui;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        qWarning("usage: tebrix_screenshot FOLDER OUTPUT.png");
        return 2;
    }
    translateApplication();
    QApplication::setWindowIcon(applicationIcon());
    MainForm form(QString::fromLocal8Bit(argv[1]));
    // Drawn once start-up is over: the list, the first game's flags and the options are in.
    QEventLoop startUp;
    QObject::connect(&form, &MainForm::gameListReady, &startUp, &QEventLoop::quit);
    form.showWhenReady();
    startUp.exec();
    QApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
