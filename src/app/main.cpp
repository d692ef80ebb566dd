#include "AppIcon.h"
#include "Application.h"
#include "MainForm.h"
#include "ProgramFolder.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setApplicationVersion(ApplicationVersion());
    QApplication::setWindowIcon(ApplicationIcon());
    MainForm form(ResolveProgramFolder());
    form.show();
    return app.exec();
}
