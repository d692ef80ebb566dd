#include "DesktopSession.h"
#include "common/Application.h"
#include "common/ProgramFolder.h"
#include "ui/AppIcon.h"
#include "ui/MainForm.h"

int main(int argc, char** argv) {
    const std::unique_ptr<QApplication> app = startOnDesktop(argc, argv);
    QApplication::setApplicationName(common::ApplicationTitle());
    QApplication::setApplicationVersion(common::applicationVersion());
    QApplication::setWindowIcon(ui::applicationIcon());
    ui::MainForm form(common::resolveProgramFolder());
    form.show();
    return QApplication::exec();
}
