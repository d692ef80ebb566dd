#include "common/Application.h"
#include "common/ProgramFolder.h"
#include "ui/AppIcon.h"
#include "ui/MainForm.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(common::ApplicationTitle());
    QApplication::setApplicationVersion(common::applicationVersion());
    QApplication::setWindowIcon(ui::applicationIcon());
    ui::MainForm form(common::resolveProgramFolder());
    form.show();
    return app.exec();
}
