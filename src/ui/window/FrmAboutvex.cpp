#include "ui/window/FrmAboutvex.h"

#include "common/Application.h"
#include "ui/folders/WorkingFolder.h"
#include "ui/look/Fonts.h"
#include "ui/window/AppIcon.h"
#include "ui/window/MessageDialog.h"
#include "ui/window/Twips.h"
#include "ui/window/WindowManagerHints.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

namespace ui {

namespace {

// A tool window keeps the box off the task bar; CustomizeWindowHint makes the frame
// honour the missing minimize and maximize buttons.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

constexpr int kClientWidth = 3012;
constexpr int kClientHeight = 2412;
// A quarter inch: leaves the caption room under the picture.
constexpr int kPictureTwips = 360;

void dress(QWidget* control, const char* name, const TwipsRect& place, const QFont& font) {
    control->setObjectName(QLatin1String(name));
    control->setFont(font);
    placeInTwips(control, place);
}

} // namespace

FrmAboutvex::FrmAboutvex(const QString& workingFolder, const QUrl& guide, QWidget* owner)
    : QDialog(owner, kWindowFlags), programFolder_(workingFolder), guide_(guide) {
    setWindowTitle(tr("About..."));
    setWindowIcon(applicationIcon());
    setModal(true);
    fixClientSizeInTwips(this, kClientWidth, kClientHeight);
    keepFrameFixed(this);

    QToolButton* homepage = addPictureButton();
    QPushButton* email = addButton("Command4", tr("Send e-mail"), {720, 960, 1572, 252},
                                   tahomaFont(kSmallPoints), &FrmAboutvex::Command4_Click);
    versionLine_ = addLabel("Label1", QString(), {120, 1320, 2772, 252});
    addLabel("Label2", tr("© 2026 vexwerk"), {120, 1560, 2772, 252});
    const QFont bigBold = tahomaFont(kButtonPoints, true);
    QPushButton* doc = addButton("Command2", tr("Doc"), {120, 1920, 852, 372}, bigBold,
                                 &FrmAboutvex::Command2_Click);
    QPushButton* ok = addButton("Command1", tr("Ok"), {2040, 1920, 852, 372}, bigBold,
                                &FrmAboutvex::Command1_Click);
    fitCaptions({homepage, email, doc, ok});
    // Return closes the box, as Escape does; left to itself, Qt would make the first button
    // in the Tab order ("Send e-mail") the default.
    ok->setDefault(true);
    ok->setFocus();
    Form_Load();
}

QToolButton* FrmAboutvex::addPictureButton() {
    auto* button = new QToolButton(this);
    dress(button, "Command3", {720, 120, 1572, 732}, tahomaFont(kSmallPoints));
    button->setText(tr("vexwerk homepage"));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(browserIcon());
    const int side = twipsToPixels(kPictureTwips, logicalDpiX());
    button->setIconSize(QSize(side, side));
    connect(button, &QToolButton::clicked, this, &FrmAboutvex::Command3_Click);
    return button;
}

QPushButton* FrmAboutvex::addButton(const char* name, const QString& caption,
                                    const TwipsRect& place, const QFont& font,
                                    void (FrmAboutvex::*handler)()) {
    auto* button = new QPushButton(caption, this);
    dress(button, name, place, font);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

QLabel* FrmAboutvex::addLabel(const char* name, const QString& text, const TwipsRect& place) {
    auto* label = new QLabel(text, this);
    dress(label, name, place, tahomaFont(kSmallPoints, true));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void FrmAboutvex::Form_Load() {
    versionLine_->setText(common::ApplicationTitle() + QStringLiteral(" v") +
                          common::applicationVersion());
}

void FrmAboutvex::Command1_Click() {
    close();
}

void FrmAboutvex::Command2_Click() {
    // Only when the working folder itself cannot be read back, so that the guide has no name.
    if (guide_.isEmpty()) {
        showMessageBox(
            this, tr("The user guide cannot be opened: Tebrix cannot name the folder it is in."));
        close();
        return;
    }
    openAndClose(guide_);
}

void FrmAboutvex::Command3_Click() {
    openAndClose(QUrl(common::makerHomePage()));
}

void FrmAboutvex::Command4_Click() {
    openAndClose(QUrl(QStringLiteral("mailto:") + common::makerEmail() +
                      QStringLiteral("?Subject=") + common::ApplicationTitle() +
                      QStringLiteral(" program")));
}

void FrmAboutvex::openAndClose(const QUrl& url) {
    // The desktop tells the user itself when nothing can open the address; the box has
    // nothing to add and goes away either way. The opener Qt starts (xdg-open, or the
    // desktop's own) inherits the working folder, which is to be the program folder.
    runInFolder(programFolder_, [&url] { QDesktopServices::openUrl(url); });
    close();
}

} // namespace ui
